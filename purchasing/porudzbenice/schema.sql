-- @verzija 1
-- Purchase orders to suppliers: the header of the firm, its items, and the closing records
-- that tie an item to the incoming invoice items that delivered it. Deleting an order takes its
-- items and their closing records with it, deleting an item its closing records, and an incoming
-- invoice item its closing records.
CREATE TABLE Zu_Por (
    Zupor_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zupor_Red_Br INTEGER,
    Zupor_Br_Dok VARCHAR(20),
    Zupor_Datum DATETIME,
    Zupor_Napomena VARCHAR(250),
    Zupor_Zatvorena LOGICKI DEFAULT 0 NOT NULL,
    Zupor_Potvrdjeno_1 LOGICKI DEFAULT 0 NOT NULL,
    Zupor_Potvrdjeno_2 LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zu_Por_Kom ON Zu_Por (Kom_Id, Zupor_Datum);
CREATE TABLE Su_Por (
    Supor_Id @ID@,
    Zupor_Id INTEGER NOT NULL REFERENCES Zu_Por ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Supor_Red_Br INTEGER,
    Supor_Opis VARCHAR(300),
    Supor_Kolicina DOUBLE PRECISION DEFAULT 0,
    Supor_Cena DOUBLE PRECISION DEFAULT 0,
    Supor_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Su_Por_Zupor ON Su_Por (Zupor_Id);
CREATE TABLE Poruceno_Primljeno (
    Pp_Id @ID@,
    Supor_Id INTEGER NOT NULL REFERENCES Su_Por ON DELETE CASCADE,
    Sur_Id INTEGER NOT NULL REFERENCES Su_Rac ON DELETE CASCADE,
    Pp_Kolicina DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Poruceno_Primljeno_Supor ON Poruceno_Primljeno (Supor_Id);
CREATE INDEX IX_Poruceno_Primljeno_Sur ON Poruceno_Primljeno (Sur_Id);
-- @verzija 2
-- The order items of an article, for the closing screen's candidates.
CREATE INDEX IX_Su_Por_Rob ON Su_Por (Rob_Id);
-- @verzija 3
-- A positive ordinal is unique within the firm and the year of the date, and so is a number.
-- An order that already repeated one keeps it: it is marked with its own id, every other order
-- with 0.
ALTER TABLE Zu_Por ADD COLUMN Zupor_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zu_Por SET Zupor_Red_Br_Ponovljen = Zupor_Id WHERE Zupor_Red_Br > 0 AND Zupor_Datum IS NOT NULL AND Zupor_Id NOT IN (SELECT MIN(Zupor_Id) FROM Zu_Por WHERE Zupor_Red_Br > 0 AND Zupor_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zupor_Datum)@, Zupor_Red_Br);
CREATE UNIQUE INDEX UX_Zu_Por_Red_Br ON Zu_Por (Kom_Id, @GODINA(Zupor_Datum)@, Zupor_Red_Br, Zupor_Red_Br_Ponovljen) WHERE Zupor_Red_Br > 0 AND Zupor_Datum IS NOT NULL;
ALTER TABLE Zu_Por ADD COLUMN Zupor_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zu_Por SET Zupor_Br_Dok_Ponovljen = Zupor_Id WHERE Zupor_Br_Dok IS NOT NULL AND Zupor_Br_Dok <> '' AND Zupor_Datum IS NOT NULL AND Zupor_Id NOT IN (SELECT MIN(Zupor_Id) FROM Zu_Por WHERE Zupor_Br_Dok IS NOT NULL AND Zupor_Br_Dok <> '' AND Zupor_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zupor_Datum)@, Zupor_Br_Dok);
CREATE UNIQUE INDEX UX_Zu_Por_Br_Dok ON Zu_Por (Kom_Id, @GODINA(Zupor_Datum)@, Zupor_Br_Dok, Zupor_Br_Dok_Ponovljen) WHERE Zupor_Br_Dok IS NOT NULL AND Zupor_Br_Dok <> '' AND Zupor_Datum IS NOT NULL;
