-- @verzija 1
-- Posting schemes: at most one header per firm and document type; its lines in Sh_Id order.
CREATE TABLE Zag_Sh (
    Zh_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Dok_Id INTEGER NOT NULL REFERENCES Dokument
);
CREATE UNIQUE INDEX UX_Zag_Sh_Dok ON Zag_Sh (Kom_Id, Dok_Id);
CREATE TABLE Stv_Sh (
    Sh_Id @ID@,
    Zh_Id INTEGER NOT NULL REFERENCES Zag_Sh,
    Kon_Id INTEGER NOT NULL REFERENCES Konta,
    Kon_Id_Povez INTEGER REFERENCES Konta,
    Ke_Id INTEGER NOT NULL REFERENCES Knjizni_Elementi,
    Tur_Id INTEGER,
    Tr_Id INTEGER,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Por_Id INTEGER REFERENCES Porezi,
    Trac_Id INTEGER,
    Rob_Id INTEGER REFERENCES Roba,
    Vbp_Id INTEGER REFERENCES Vrste_Blagajnickih_Promena,
    Sh_Dugovna LOGICKI DEFAULT 0 NOT NULL,
    Sh_Potrazna LOGICKI DEFAULT 0 NOT NULL,
    Sh_Pl LOGICKI DEFAULT 0 NOT NULL,
    Sh_Povezano_PL LOGICKI DEFAULT 0 NOT NULL,
    Sh_Predznak CHAR(1) DEFAULT '+' NOT NULL
);
CREATE INDEX IX_Stv_Sh_Zh ON Stv_Sh (Zh_Id);
