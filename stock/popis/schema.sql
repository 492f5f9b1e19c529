-- @verzija 1
-- The stocktakings: a header per count of one stock location (and optionally a warehouse of
-- it), with one line per counted article or serial number. The lines go with their header.
CREATE TABLE Zag_Popis (
    Zpop_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zpop_Red_Br INTEGER,
    Zpop_Datum DATETIME
);
CREATE INDEX IX_Zag_Popis_Kom ON Zag_Popis (Kom_Id, Zpop_Datum);
CREATE TABLE Stv_Popis (
    Spop_Id @ID@,
    Zpop_Id INTEGER NOT NULL REFERENCES Zag_Popis ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sb_Id INTEGER REFERENCES Serijski_Brojevi,
    Spop_Stanje_Lager DOUBLE PRECISION DEFAULT 0,
    Spop_Stanje_Popis DOUBLE PRECISION DEFAULT 0,
    Spop_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Spop_Prod_Cen DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Popis_Zpop ON Stv_Popis (Zpop_Id);
UPDATE Dokument SET Dok_Tabela = 'Zag_Popis' WHERE Dok_Oznaka = 'POP';
-- @verzija 2
-- A stocktaking's positive ordinal is unique within the firm and the year of its date. A
-- stocktaking that already repeated one keeps it: it is marked with its own id, every other
-- with 0.
ALTER TABLE Zag_Popis ADD COLUMN Zpop_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Popis SET Zpop_Red_Br_Ponovljen = Zpop_Id WHERE Zpop_Red_Br > 0 AND Zpop_Id NOT IN (SELECT MIN(Zpop_Id) FROM Zag_Popis WHERE Zpop_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zpop_Datum)@, Zpop_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Popis_Red_Br ON Zag_Popis (Kom_Id, @GODINA(Zpop_Datum)@, Zpop_Red_Br, Zpop_Red_Br_Ponovljen) WHERE Zpop_Red_Br > 0;
