-- @verzija 1
-- Shortages (goods counted missing), surpluses (goods found in excess) and write-offs.
CREATE TABLE Zag_Manjak (
    Zma_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zma_Red_Br INTEGER,
    Zma_Br_Dok VARCHAR(20),
    Zma_Datum DATETIME,
    Zma_Napomena VARCHAR(250),
    Zma_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zma_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zma_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Manjak_Kom ON Zag_Manjak (Kom_Id, Zma_Datum);
CREATE TABLE Stv_Manjak (
    Sma_Id @ID@,
    Zma_Id INTEGER NOT NULL REFERENCES Zag_Manjak ON DELETE CASCADE,
    Sma_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sma_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sma_Cena DOUBLE PRECISION DEFAULT 0,
    Sma_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Manjak_Zma ON Stv_Manjak (Zma_Id);
CREATE TABLE Zag_Visak (
    Zvi_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zvi_Red_Br INTEGER,
    Zvi_Br_Dok VARCHAR(20),
    Zvi_Datum DATETIME,
    Zvi_Napomena VARCHAR(250),
    Zvi_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zvi_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zvi_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Visak_Kom ON Zag_Visak (Kom_Id, Zvi_Datum);
CREATE TABLE Stv_Visak (
    Svi_Id @ID@,
    Zvi_Id INTEGER NOT NULL REFERENCES Zag_Visak ON DELETE CASCADE,
    Svi_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Svi_Kolicina DOUBLE PRECISION DEFAULT 0,
    Svi_Cena DOUBLE PRECISION DEFAULT 0,
    Svi_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Visak_Zvi ON Stv_Visak (Zvi_Id);
-- A write-off from loan or from use has no location.
CREATE TABLE Zag_Rash (
    Zrh_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zrh_Red_Br INTEGER,
    Zrh_Br_Dok VARCHAR(20),
    Zrh_Datum DATETIME,
    Zrh_Sa_Reversa LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Sa_Upotrebe LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Napomena VARCHAR(250),
    Zrh_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Rash_Kom ON Zag_Rash (Kom_Id, Zrh_Datum);
CREATE TABLE Stv_Rash (
    Srh_Id @ID@,
    Zrh_Id INTEGER NOT NULL REFERENCES Zag_Rash ON DELETE CASCADE,
    Sit_Id INTEGER REFERENCES Sint_Treb ON DELETE SET NULL,
    Srv_Id INTEGER REFERENCES Stv_Rev ON DELETE SET NULL,
    Srh_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Srh_Kolicina DOUBLE PRECISION DEFAULT 0,
    Srh_Cena DOUBLE PRECISION DEFAULT 0,
    Srh_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Rash_Zrh ON Stv_Rash (Zrh_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the document's date, and so is
-- a number outside stornos (a storno keeps its document's number). A document that already
-- repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zag_Manjak ADD COLUMN Zma_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Manjak SET Zma_Red_Br_Ponovljen = Zma_Id WHERE Zma_Red_Br > 0 AND Zma_Id NOT IN (SELECT MIN(Zma_Id) FROM Zag_Manjak WHERE Zma_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zma_Datum)@, Zma_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Manjak_Red_Br ON Zag_Manjak (Kom_Id, @GODINA(Zma_Datum)@, Zma_Red_Br, Zma_Red_Br_Ponovljen) WHERE Zma_Red_Br > 0;
ALTER TABLE Zag_Manjak ADD COLUMN Zma_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Manjak SET Zma_Br_Dok_Ponovljen = Zma_Id WHERE Zma_Storno = 0 AND Zma_Br_Dok IS NOT NULL AND Zma_Br_Dok <> '' AND Zma_Id NOT IN (SELECT MIN(Zma_Id) FROM Zag_Manjak WHERE Zma_Storno = 0 AND Zma_Br_Dok IS NOT NULL AND Zma_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zma_Datum)@, Zma_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Manjak_Br_Dok ON Zag_Manjak (Kom_Id, @GODINA(Zma_Datum)@, Zma_Br_Dok, Zma_Br_Dok_Ponovljen) WHERE Zma_Storno = 0 AND Zma_Br_Dok IS NOT NULL AND Zma_Br_Dok <> '';
ALTER TABLE Zag_Visak ADD COLUMN Zvi_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Visak SET Zvi_Red_Br_Ponovljen = Zvi_Id WHERE Zvi_Red_Br > 0 AND Zvi_Id NOT IN (SELECT MIN(Zvi_Id) FROM Zag_Visak WHERE Zvi_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zvi_Datum)@, Zvi_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Visak_Red_Br ON Zag_Visak (Kom_Id, @GODINA(Zvi_Datum)@, Zvi_Red_Br, Zvi_Red_Br_Ponovljen) WHERE Zvi_Red_Br > 0;
ALTER TABLE Zag_Visak ADD COLUMN Zvi_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Visak SET Zvi_Br_Dok_Ponovljen = Zvi_Id WHERE Zvi_Storno = 0 AND Zvi_Br_Dok IS NOT NULL AND Zvi_Br_Dok <> '' AND Zvi_Id NOT IN (SELECT MIN(Zvi_Id) FROM Zag_Visak WHERE Zvi_Storno = 0 AND Zvi_Br_Dok IS NOT NULL AND Zvi_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zvi_Datum)@, Zvi_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Visak_Br_Dok ON Zag_Visak (Kom_Id, @GODINA(Zvi_Datum)@, Zvi_Br_Dok, Zvi_Br_Dok_Ponovljen) WHERE Zvi_Storno = 0 AND Zvi_Br_Dok IS NOT NULL AND Zvi_Br_Dok <> '';
ALTER TABLE Zag_Rash ADD COLUMN Zrh_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Rash SET Zrh_Red_Br_Ponovljen = Zrh_Id WHERE Zrh_Red_Br > 0 AND Zrh_Id NOT IN (SELECT MIN(Zrh_Id) FROM Zag_Rash WHERE Zrh_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zrh_Datum)@, Zrh_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Rash_Red_Br ON Zag_Rash (Kom_Id, @GODINA(Zrh_Datum)@, Zrh_Red_Br, Zrh_Red_Br_Ponovljen) WHERE Zrh_Red_Br > 0;
ALTER TABLE Zag_Rash ADD COLUMN Zrh_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Rash SET Zrh_Br_Dok_Ponovljen = Zrh_Id WHERE Zrh_Storno = 0 AND Zrh_Br_Dok IS NOT NULL AND Zrh_Br_Dok <> '' AND Zrh_Id NOT IN (SELECT MIN(Zrh_Id) FROM Zag_Rash WHERE Zrh_Storno = 0 AND Zrh_Br_Dok IS NOT NULL AND Zrh_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zrh_Datum)@, Zrh_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Rash_Br_Dok ON Zag_Rash (Kom_Id, @GODINA(Zrh_Datum)@, Zrh_Br_Dok, Zrh_Br_Dok_Ponovljen) WHERE Zrh_Storno = 0 AND Zrh_Br_Dok IS NOT NULL AND Zrh_Br_Dok <> '';
-- @verzija 3
-- The lines of an article, as the stock card of a position reads them.
CREATE INDEX IF NOT EXISTS IX_Stv_Manjak_Rob ON Stv_Manjak (Rob_Id);
CREATE INDEX IF NOT EXISTS IX_Stv_Rash_Rob ON Stv_Rash (Rob_Id);
CREATE INDEX IF NOT EXISTS IX_Stv_Visak_Rob ON Stv_Visak (Rob_Id);
