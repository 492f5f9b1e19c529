-- @verzija 1
-- Transfer notes between two stock locations of one firm: issued from the source location
-- (and warehouse), received into the destination.
CREATE TABLE Zag_Pren (
    Zpren_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id_Izvor INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id_Izvor INTEGER REFERENCES Magacini,
    Zlg_Id_Ponor INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id_Ponor INTEGER REFERENCES Magacini,
    Zpren_Red_Br INTEGER,
    Zpren_Br_Dok VARCHAR(20),
    Zpren_Datum DATETIME,
    Zpren_Napomena VARCHAR(250),
    Zp_Id INTEGER,
    Zim_Id INTEGER,
    Zpren_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zpren_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zpren_Rbr_Kalk INTEGER DEFAULT 0 NOT NULL,
    Zpren_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Pren_Kom ON Zag_Pren (Kom_Id, Zpren_Red_Br);
CREATE INDEX IX_Zag_Pren_Ponor ON Zag_Pren (Zlg_Id_Ponor, Zpren_Datum);
CREATE TABLE Stv_Pren (
    Spren_Id @ID@,
    Zpren_Id INTEGER NOT NULL REFERENCES Zag_Pren ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Spren_Red_Br INTEGER,
    Spren_Kolicina DOUBLE PRECISION DEFAULT 0,
    Spren_Pros_Cena DOUBLE PRECISION DEFAULT 0,
    Spren_Prod_Cena DOUBLE PRECISION DEFAULT 0,
    Spren_Prod_Cena_VP DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Pren_Zpren ON Stv_Pren (Zpren_Id);
-- @verzija 2
-- The day's summary of the transfers that retail sales make between one pair of locations,
-- posted to the ledger as one document.
CREATE TABLE Zbirna_Prenosnica (
    Zp_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id_Izvor INTEGER NOT NULL REFERENCES Zag_Lag,
    Zlg_Id_Ponor INTEGER NOT NULL REFERENCES Zag_Lag,
    Zp_Red_Br INTEGER,
    Zp_Br_Dok VARCHAR(20),
    Zp_Datum DATETIME,
    Zp_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zp_Rbr_Kalk INTEGER DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zbirna_Prenosnica_Dan ON Zbirna_Prenosnica (Kom_Id, Zp_Datum, Zlg_Id_Izvor, Zlg_Id_Ponor);
CREATE INDEX IX_Zag_Pren_Zp ON Zag_Pren (Zp_Id);
CREATE INDEX IX_Zag_Pren_Zim ON Zag_Pren (Zim_Id);
-- @verzija 3
-- The next calculation number of a destination's year is the top of that year here.
CREATE INDEX IX_Zag_Pren_Ponor_Godina_Kalk ON Zag_Pren (Zlg_Id_Ponor, @GODINA(Zpren_Datum)@, Zpren_Rbr_Kalk);
CREATE INDEX IX_Zbirna_Prenosnica_Ponor_Godina_Kalk ON Zbirna_Prenosnica (Zlg_Id_Ponor, @GODINA(Zp_Datum)@, Zp_Rbr_Kalk);
-- @verzija 4
-- A transfer's positive ordinal is unique within the firm and the year of its date; its number
-- too, a storno (which keeps the number of the transfer it cancels) left out. A transfer that
-- already repeated one keeps it: it is marked with its own id, every other transfer with 0.
ALTER TABLE Zag_Pren ADD COLUMN Zpren_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Pren SET Zpren_Red_Br_Ponovljen = Zpren_Id WHERE Zpren_Red_Br > 0 AND Zpren_Id NOT IN (SELECT MIN(Zpren_Id) FROM Zag_Pren WHERE Zpren_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zpren_Datum)@, Zpren_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Pren_Red_Br ON Zag_Pren (Kom_Id, @GODINA(Zpren_Datum)@, Zpren_Red_Br, Zpren_Red_Br_Ponovljen) WHERE Zpren_Red_Br > 0;
ALTER TABLE Zag_Pren ADD COLUMN Zpren_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Pren SET Zpren_Br_Dok_Ponovljen = Zpren_Id WHERE Zpren_Storno = 0 AND Zpren_Br_Dok IS NOT NULL AND Zpren_Id NOT IN (SELECT MIN(Zpren_Id) FROM Zag_Pren WHERE Zpren_Storno = 0 AND Zpren_Br_Dok IS NOT NULL GROUP BY Kom_Id, @GODINA(Zpren_Datum)@, Zpren_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Pren_Br_Dok ON Zag_Pren (Kom_Id, @GODINA(Zpren_Datum)@, Zpren_Br_Dok, Zpren_Br_Dok_Ponovljen) WHERE Zpren_Storno = 0 AND Zpren_Br_Dok IS NOT NULL;
-- @verzija 5
-- A summary's positive ordinal and its number are unique within the firm and the year of its
-- date; repeats already stored are marked with their own id, as the transfers' are.
ALTER TABLE Zbirna_Prenosnica ADD COLUMN Zp_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zbirna_Prenosnica SET Zp_Red_Br_Ponovljen = Zp_Id WHERE Zp_Red_Br > 0 AND Zp_Id NOT IN (SELECT MIN(Zp_Id) FROM Zbirna_Prenosnica WHERE Zp_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zp_Datum)@, Zp_Red_Br);
CREATE UNIQUE INDEX UX_Zbirna_Prenosnica_Red_Br ON Zbirna_Prenosnica (Kom_Id, @GODINA(Zp_Datum)@, Zp_Red_Br, Zp_Red_Br_Ponovljen) WHERE Zp_Red_Br > 0;
ALTER TABLE Zbirna_Prenosnica ADD COLUMN Zp_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zbirna_Prenosnica SET Zp_Br_Dok_Ponovljen = Zp_Id WHERE Zp_Br_Dok IS NOT NULL AND Zp_Id NOT IN (SELECT MIN(Zp_Id) FROM Zbirna_Prenosnica WHERE Zp_Br_Dok IS NOT NULL GROUP BY Kom_Id, @GODINA(Zp_Datum)@, Zp_Br_Dok);
CREATE UNIQUE INDEX UX_Zbirna_Prenosnica_Br_Dok ON Zbirna_Prenosnica (Kom_Id, @GODINA(Zp_Datum)@, Zp_Br_Dok, Zp_Br_Dok_Ponovljen) WHERE Zp_Br_Dok IS NOT NULL;
