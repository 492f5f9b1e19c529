-- @verzija 1
-- Stock value corrections of one stock location (and warehouse): the header names the
-- document it was made for by type and id, none and 0 when made by hand.
CREATE TABLE Zag_Ispravka (
    Zispr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zispr_Red_Br INTEGER,
    Zispr_Br_Dok VARCHAR(20),
    Zispr_Datum DATETIME,
    Zispr_Napomena VARCHAR(250),
    Dok_Id INTEGER REFERENCES Dokument,
    Zispr_Ident INTEGER DEFAULT 0 NOT NULL,
    Zispr_Proknjizeno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Ispravka_Kom ON Zag_Ispravka (Kom_Id, Zispr_Red_Br);
CREATE INDEX IX_Zag_Ispravka_Osnov ON Zag_Ispravka (Dok_Id, Zispr_Ident);
CREATE TABLE Stv_Ispravka (
    Sispr_Id @ID@,
    Zispr_Id INTEGER NOT NULL REFERENCES Zag_Ispravka ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sispr_Red_Br INTEGER,
    Sispr_Kol_Ul DOUBLE PRECISION DEFAULT 0,
    Sispr_Kol_Izl DOUBLE PRECISION DEFAULT 0,
    Sispr_Pros_Cena DOUBLE PRECISION DEFAULT 0,
    Sispr_Vred_Ul DOUBLE PRECISION DEFAULT 0,
    Sispr_Vred_Izl DOUBLE PRECISION DEFAULT 0,
    Sispr_Prod_Vred_Ul DOUBLE PRECISION DEFAULT 0,
    Sispr_Prod_Vred_Izl DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Ispravka_Zispr ON Stv_Ispravka (Zispr_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the correction's date, and so is
-- a number. A correction that already repeated one keeps it: it is marked with its own id,
-- every other with 0.
ALTER TABLE Zag_Ispravka ADD COLUMN Zispr_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Ispravka SET Zispr_Red_Br_Ponovljen = Zispr_Id WHERE Zispr_Red_Br > 0 AND Zispr_Id NOT IN (SELECT MIN(Zispr_Id) FROM Zag_Ispravka WHERE Zispr_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zispr_Datum)@, Zispr_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Ispravka_Red_Br ON Zag_Ispravka (Kom_Id, @GODINA(Zispr_Datum)@, Zispr_Red_Br, Zispr_Red_Br_Ponovljen) WHERE Zispr_Red_Br > 0;
ALTER TABLE Zag_Ispravka ADD COLUMN Zispr_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Ispravka SET Zispr_Br_Dok_Ponovljen = Zispr_Id WHERE Zispr_Br_Dok IS NOT NULL AND Zispr_Br_Dok <> '' AND Zispr_Id NOT IN (SELECT MIN(Zispr_Id) FROM Zag_Ispravka WHERE Zispr_Br_Dok IS NOT NULL AND Zispr_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zispr_Datum)@, Zispr_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Ispravka_Br_Dok ON Zag_Ispravka (Kom_Id, @GODINA(Zispr_Datum)@, Zispr_Br_Dok, Zispr_Br_Dok_Ponovljen) WHERE Zispr_Br_Dok IS NOT NULL AND Zispr_Br_Dok <> '';
-- @verzija 3
-- The lines of an article, as the stock card of a position reads them.
CREATE INDEX IF NOT EXISTS IX_Stv_Ispravka_Rob ON Stv_Ispravka (Rob_Id);
