-- @verzija 1
-- Consignment sign-offs: a report to the consignor of the consigned goods sold from a
-- consignment location. A sign-off posts nothing; its value is the sum of its items' values,
-- rewritten with every item change. Its items go with it.
CREATE TABLE Zuk_Odjava (
    Zuo_Id @ID@,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zuo_Red_Br INTEGER,
    Zuo_Br_Dok VARCHAR(30),
    Zuo_Dat_Dok DATETIME,
    Zuo_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zuo_Napomena VARCHAR(1000),
    Zuo_Rate LOGICKI DEFAULT 0 NOT NULL,
    Zuo_Proknjizeno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zuk_Odjava_Zlg ON Zuk_Odjava (Zlg_Id);
CREATE TABLE Suk_Odjava (
    Suo_Id @ID@,
    Zuo_Id INTEGER NOT NULL REFERENCES Zuk_Odjava ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sup_Id INTEGER REFERENCES Su_Pri,
    Suo_Red_Br INTEGER,
    Suo_Kolicina DOUBLE PRECISION DEFAULT 0,
    Suo_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Suo_Rabat DOUBLE PRECISION DEFAULT 0,
    Suo_Prod_Cen DOUBLE PRECISION DEFAULT 0,
    Suo_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Suk_Odjava_Zuo ON Suk_Odjava (Zuo_Id, Suo_Red_Br);
CREATE INDEX IX_Suk_Odjava_Rob ON Suk_Odjava (Rob_Id);
-- @verzija 2
-- A positive ordinal is unique among the sign-offs of the firm's locations dated in a year, and
-- so is a number; the save checks the firm under the numbering lock, the indexes (the table has
-- no firm column) each location. A sign-off that already repeated one within its firm keeps it:
-- it is marked with its own id, every other sign-off with 0.
ALTER TABLE Zuk_Odjava ADD COLUMN Zuo_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zuk_Odjava SET Zuo_Red_Br_Ponovljen = Zuo_Id WHERE Zuo_Red_Br > 0 AND Zuo_Dat_Dok IS NOT NULL AND Zuo_Id NOT IN (SELECT MIN(z.Zuo_Id) FROM Zuk_Odjava z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE z.Zuo_Red_Br > 0 AND z.Zuo_Dat_Dok IS NOT NULL GROUP BY l.Kom_Id, @GODINA(Zuo_Dat_Dok)@, z.Zuo_Red_Br);
CREATE UNIQUE INDEX UX_Zuk_Odjava_Red_Br ON Zuk_Odjava (Zlg_Id, @GODINA(Zuo_Dat_Dok)@, Zuo_Red_Br, Zuo_Red_Br_Ponovljen) WHERE Zuo_Red_Br > 0 AND Zuo_Dat_Dok IS NOT NULL;
ALTER TABLE Zuk_Odjava ADD COLUMN Zuo_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zuk_Odjava SET Zuo_Br_Dok_Ponovljen = Zuo_Id WHERE Zuo_Br_Dok IS NOT NULL AND Zuo_Br_Dok <> '' AND Zuo_Dat_Dok IS NOT NULL AND Zuo_Id NOT IN (SELECT MIN(z.Zuo_Id) FROM Zuk_Odjava z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE z.Zuo_Br_Dok IS NOT NULL AND z.Zuo_Br_Dok <> '' AND z.Zuo_Dat_Dok IS NOT NULL GROUP BY l.Kom_Id, @GODINA(Zuo_Dat_Dok)@, z.Zuo_Br_Dok);
CREATE UNIQUE INDEX UX_Zuk_Odjava_Br_Dok ON Zuk_Odjava (Zlg_Id, @GODINA(Zuo_Dat_Dok)@, Zuo_Br_Dok, Zuo_Br_Dok_Ponovljen) WHERE Zuo_Br_Dok IS NOT NULL AND Zuo_Br_Dok <> '' AND Zuo_Dat_Dok IS NOT NULL;
