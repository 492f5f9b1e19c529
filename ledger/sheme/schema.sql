-- @verzija 1
-- Posting schemes: at most one header per firm and document type; its lines in Sh_Id order.
CREATE TABLE Zag_Sh (
    Zh_Id @ID@,
    Kom_Id INTEGER NOT NULL,
    Dok_Id INTEGER NOT NULL
);
CREATE UNIQUE INDEX UX_Zag_Sh_Dok ON Zag_Sh (Kom_Id, Dok_Id);
CREATE TABLE Stv_Sh (
    Sh_Id @ID@,
    Zh_Id INTEGER NOT NULL,
    Kon_Id INTEGER NOT NULL,
    Kon_Id_Povez INTEGER,
    Ke_Id INTEGER NOT NULL,
    Tur_Id INTEGER,
    Tr_Id INTEGER,
    Zlg_Id INTEGER,
    Por_Id INTEGER,
    Trac_Id INTEGER,
    Rob_Id INTEGER,
    Vbp_Id INTEGER,
    Sh_Dugovna LOGICKI DEFAULT 0 NOT NULL,
    Sh_Potrazna LOGICKI DEFAULT 0 NOT NULL,
    Sh_Pl LOGICKI DEFAULT 0 NOT NULL,
    Sh_Povezano_PL LOGICKI DEFAULT 0 NOT NULL,
    Sh_Predznak CHAR(1) DEFAULT '+' NOT NULL
);
CREATE INDEX IX_Stv_Sh_Zh ON Stv_Sh (Zh_Id);
