-- @verzija 1
-- Price levellings of one stock location: the header names the document it was made for
-- (code and id), empty and 0 when made by hand.
CREATE TABLE Zag_Niv (
    Zniv_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Zniv_Red_Br INTEGER,
    Zniv_Br_Dok VARCHAR(20),
    Zniv_Datum DATETIME,
    Zniv_Datum_Knjizenja DATETIME,
    Zniv_Dok_Osnov VARCHAR(10),
    Zniv_Ident INTEGER DEFAULT 0 NOT NULL,
    Zniv_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zniv_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Niv_Kom ON Zag_Niv (Kom_Id, Zniv_Red_Br);
CREATE INDEX IX_Zag_Niv_Osnov ON Zag_Niv (Zniv_Dok_Osnov, Zniv_Ident);
CREATE TABLE Stv_Niv (
    Sniv_Id @ID@,
    Zniv_Id INTEGER NOT NULL REFERENCES Zag_Niv ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sniv_Red_Br INTEGER,
    Sniv_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sniv_Stara_Cena DOUBLE PRECISION DEFAULT 0,
    Sniv_Nova_Cena DOUBLE PRECISION DEFAULT 0,
    Sniv_Nova_Cena_Bez_PDV DOUBLE PRECISION DEFAULT 0,
    Sniv_Nab_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Niv_Zniv ON Stv_Niv (Zniv_Id);
