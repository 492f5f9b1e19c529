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
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the levelling's date; a number
-- within the firm, the year and the location (numbers may count per location). A levelling that
-- already repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zag_Niv ADD COLUMN Zniv_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Niv SET Zniv_Red_Br_Ponovljen = Zniv_Id WHERE Zniv_Red_Br > 0 AND Zniv_Id NOT IN (SELECT MIN(Zniv_Id) FROM Zag_Niv WHERE Zniv_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zniv_Datum)@, Zniv_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Niv_Red_Br ON Zag_Niv (Kom_Id, @GODINA(Zniv_Datum)@, Zniv_Red_Br, Zniv_Red_Br_Ponovljen) WHERE Zniv_Red_Br > 0;
ALTER TABLE Zag_Niv ADD COLUMN Zniv_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Niv SET Zniv_Br_Dok_Ponovljen = Zniv_Id WHERE Zniv_Br_Dok IS NOT NULL AND Zniv_Br_Dok <> '' AND Zniv_Id NOT IN (SELECT MIN(Zniv_Id) FROM Zag_Niv WHERE Zniv_Br_Dok IS NOT NULL AND Zniv_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zniv_Datum)@, Zlg_Id, Zniv_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Niv_Br_Dok ON Zag_Niv (Kom_Id, @GODINA(Zniv_Datum)@, Zlg_Id, Zniv_Br_Dok, Zniv_Br_Dok_Ponovljen) WHERE Zniv_Br_Dok IS NOT NULL AND Zniv_Br_Dok <> '';
-- @verzija 3
-- The lines of an article, as the stock card of a position reads them.
CREATE INDEX IF NOT EXISTS IX_Stv_Niv_Rob ON Stv_Niv (Rob_Id);
