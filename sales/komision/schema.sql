-- @verzija 1
-- The consignment book KR1: a header per consignor and consignment location (optionally one
-- goods receipt) and its lines of goods paid out and returned.
CREATE TABLE Zag_Kr1 (
    Zkr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Zup_Id INTEGER REFERENCES Zu_Pri,
    Zkr_Red_Br INTEGER,
    Zkr_Br_Dok VARCHAR(20),
    Zkr_Datum DATETIME,
    Zkr_Kepo_Red_Br INTEGER,
    Zkr_Napomena VARCHAR(250)
);
CREATE INDEX IX_Zag_Kr1_Kom_Datum ON Zag_Kr1 (Kom_Id, Zkr_Datum);
CREATE INDEX IX_Zag_Kr1_Zlg_Datum ON Zag_Kr1 (Zlg_Id, Zkr_Datum);
CREATE TABLE Stv_Kr1 (
    Skr_Id @ID@,
    Zkr_Id INTEGER NOT NULL REFERENCES Zag_Kr1 ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sup_Id INTEGER REFERENCES Su_Pri,
    Skr_Red_Br INTEGER,
    Skr_Datum_Isplate DATETIME,
    Skr_Isplacena_Kolicina DOUBLE PRECISION DEFAULT 0,
    Skr_Iznos_Isplate DOUBLE PRECISION DEFAULT 0,
    Skr_Datum_Povrata DATETIME,
    Skr_Kolicina_Povrata DOUBLE PRECISION DEFAULT 0,
    Skr_Prodajna_Vrednost_Povrata DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Kr1_Zkr ON Stv_Kr1 (Zkr_Id, Skr_Red_Br);
CREATE INDEX IX_Stv_Kr1_Rob ON Stv_Kr1 (Rob_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the date, and so is a number.
-- A document that already repeated one keeps it: it is marked with its own id, every other
-- document with 0.
ALTER TABLE Zag_Kr1 ADD COLUMN Zkr_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Kr1 SET Zkr_Red_Br_Ponovljen = Zkr_Id WHERE Zkr_Red_Br > 0 AND Zkr_Datum IS NOT NULL AND Zkr_Id NOT IN (SELECT MIN(Zkr_Id) FROM Zag_Kr1 WHERE Zkr_Red_Br > 0 AND Zkr_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zkr_Datum)@, Zkr_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Kr1_Red_Br ON Zag_Kr1 (Kom_Id, @GODINA(Zkr_Datum)@, Zkr_Red_Br, Zkr_Red_Br_Ponovljen) WHERE Zkr_Red_Br > 0 AND Zkr_Datum IS NOT NULL;
ALTER TABLE Zag_Kr1 ADD COLUMN Zkr_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Kr1 SET Zkr_Br_Dok_Ponovljen = Zkr_Id WHERE Zkr_Br_Dok IS NOT NULL AND Zkr_Br_Dok <> '' AND Zkr_Datum IS NOT NULL AND Zkr_Id NOT IN (SELECT MIN(Zkr_Id) FROM Zag_Kr1 WHERE Zkr_Br_Dok IS NOT NULL AND Zkr_Br_Dok <> '' AND Zkr_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zkr_Datum)@, Zkr_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Kr1_Br_Dok ON Zag_Kr1 (Kom_Id, @GODINA(Zkr_Datum)@, Zkr_Br_Dok, Zkr_Br_Dok_Ponovljen) WHERE Zkr_Br_Dok IS NOT NULL AND Zkr_Br_Dok <> '' AND Zkr_Datum IS NOT NULL;
