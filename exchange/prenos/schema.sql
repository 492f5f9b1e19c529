-- @verzija 1
-- The transfer database: a database of this program whose firm rows also hold the pairs of an
-- agency (or a head office) and a client firm, and the documents sent between the two. Every
-- database gets these tables; only the one the transfer connection opens fills them.
CREATE TABLE Agencije (
    Agn_Id @ID@,
    Pl_Id INTEGER NOT NULL REFERENCES Pravna_Lica,
    Agn_Naziv VARCHAR(150)
);
CREATE UNIQUE INDEX UX_Agencije_Pl ON Agencije (Pl_Id);
-- A pair is a row of Komitenti with both columns set: its Pl_Id is the client's legal person,
-- its code "#" and the pair's id in base 36 (a firm's code never begins with "#").
ALTER TABLE Komitenti ADD COLUMN Agn_Id INTEGER REFERENCES Agencije;
ALTER TABLE Komitenti ADD COLUMN Pl_Id_Komitenta INTEGER REFERENCES Pravna_Lica;
CREATE UNIQUE INDEX UX_Komitenti_Par ON Komitenti (Agn_Id, Pl_Id_Komitenta);
-- Ids travel as the sender gives them: 0 (none) is stored as 0, so only the agency and the
-- header are references.
CREATE TABLE Zag_Prenos (
    Zprn_Id @ID@,
    Agn_Id INTEGER NOT NULL REFERENCES Agencije,
    Pl_Id_Komitenta INTEGER DEFAULT 0 NOT NULL,
    Pj_Id_Komitenta INTEGER DEFAULT 0 NOT NULL,
    Dok_Id INTEGER DEFAULT 0 NOT NULL,
    Pl_Id INTEGER DEFAULT 0 NOT NULL,
    Npl_Id INTEGER DEFAULT 0 NOT NULL,
    Zprn_Red_Br INTEGER,
    Zprn_Datum_Prenosa DATETIME,
    Zprn_Vreme_Prenosa DATETIME,
    Zprn_Dok_Red_Br INTEGER,
    Zprn_Dok_Br_Dok VARCHAR(30),
    Zprn_Dok_Datum DATETIME,
    Zprn_Dok_Datum_Knjizenja DATETIME,
    Zprn_Dok_Datum_Valute DATETIME,
    Zprn_Napomena VARCHAR(150),
    Zprn_Ima_Porez LOGICKI DEFAULT 0 NOT NULL,
    Zprn_Preneto LOGICKI DEFAULT 0 NOT NULL,
    Zprn_Agn_Ident INTEGER DEFAULT 0 NOT NULL,
    Zprn_Proknjizeno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Prenos_Agn ON Zag_Prenos (Agn_Id, Pl_Id_Komitenta, Pj_Id_Komitenta);
CREATE TABLE Stv_Prenos (
    Sprn_Id @ID@,
    Zprn_Id INTEGER NOT NULL REFERENCES Zag_Prenos ON DELETE CASCADE,
    Ke_Id INTEGER DEFAULT 0 NOT NULL,
    Tur_Id INTEGER DEFAULT 0 NOT NULL,
    Tr_Id INTEGER DEFAULT 0 NOT NULL,
    Zlg_Id INTEGER DEFAULT 0 NOT NULL,
    Por_Id INTEGER DEFAULT 0 NOT NULL,
    Pl_Id INTEGER DEFAULT 0 NOT NULL,
    Trac_Id INTEGER DEFAULT 0 NOT NULL,
    Vbp_Id INTEGER,
    Rob_Id INTEGER,
    Sprn_Vrednost DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Stv_Prenos_Zprn ON Stv_Prenos (Zprn_Id);
-- The article's code is as wide as Rob_Sifra: a cut code would find another article.
CREATE TABLE Stv_Roba (
    Stvr_Id @ID@,
    Zprn_Id INTEGER NOT NULL REFERENCES Zag_Prenos ON DELETE CASCADE,
    Stvr_Sifra VARCHAR(20),
    Stvr_Kol_Ul DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Stvr_Kol_Izl DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Stvr_Pros_Cena DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Stvr_Prod_Cena DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Stvr_Lager INTEGER DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Stv_Roba_Zprn ON Stv_Roba (Zprn_Id);
CREATE TABLE Prihodi_Rashodi (
    Pr_Id @ID@,
    Zprn_Id INTEGER NOT NULL REFERENCES Zag_Prenos ON DELETE CASCADE,
    Tur_Id INTEGER DEFAULT 0 NOT NULL,
    Tr_Id INTEGER DEFAULT 0 NOT NULL,
    Por_Id INTEGER DEFAULT 0 NOT NULL,
    Pl_Id INTEGER DEFAULT 0 NOT NULL,
    Oj_Id INTEGER,
    Pr_Nabavna_Vrednost DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Pr_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Pr_Porez DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Pr_Duguje_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Pr_Duguje_Porez DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Pr_Potrazuje_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Pr_Potrazuje_Porez DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Prihodi_Rashodi_Zprn ON Prihodi_Rashodi (Zprn_Id);
CREATE TABLE Dodatni_Podaci (
    Dp_Id @ID@,
    Zprn_Id INTEGER NOT NULL REFERENCES Zag_Prenos ON DELETE CASCADE,
    Dp_Polje VARCHAR(50) NOT NULL,
    Dp_Vrednost VARCHAR(250)
);
CREATE INDEX IX_Dodatni_Podaci_Zprn ON Dodatni_Podaci (Zprn_Id, Dp_Polje);
-- @verzija 2
-- A stock document already sent is found by one read: the type, the sender and its ordinal.
CREATE INDEX IF NOT EXISTS IX_Zag_Prenos_Dok ON Zag_Prenos (Dok_Id, Pl_Id_Komitenta, Pj_Id_Komitenta, Zprn_Dok_Red_Br);
-- @verzija 3
-- The next header ordinal of an agency is read from the index, not from all its headers.
CREATE INDEX IF NOT EXISTS IX_Zag_Prenos_Red_Br ON Zag_Prenos (Agn_Id, Zprn_Red_Br);
-- @verzija 4
-- A pair's transfer list is read in its order from the index, with no sort of the rows.
CREATE INDEX IF NOT EXISTS IX_Zag_Prenos_Lista ON Zag_Prenos (Agn_Id, Pl_Id_Komitenta, Pj_Id_Komitenta, Zprn_Red_Br, Zprn_Id);
