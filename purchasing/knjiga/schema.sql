-- @verzija 1
-- Cost types of incoming invoices. A type for non-deductible VAT names the goods-type mark
-- (Tipovi_Roba.Tr_Oznaka) whose goods it takes over when their VAT is not deductible.
CREATE TABLE Tipovi_Ulaznih_Racuna (
    Tur_Id @ID@,
    Tur_NAZIV VARCHAR(100),
    Tur_Oznaka VARCHAR(20),
    Tur_Odbija_PDV LOGICKI DEFAULT -1 NOT NULL,
    Tur_Neodbitni_Tr_Oznaka VARCHAR(20)
);
CREATE INDEX IX_Tipovi_Ulaznih_Racuna_Neodbitni ON Tipovi_Ulaznih_Racuna (Tur_Neodbitni_Tr_Oznaka);
-- @verzija 2
-- The account of a cost type and its column of the purchase book.
ALTER TABLE Tipovi_Ulaznih_Racuna ADD COLUMN Kon_Id INTEGER;
ALTER TABLE Tipovi_Ulaznih_Racuna ADD COLUMN Tur_Kolona_U_PK INTEGER DEFAULT 0;
-- @verzija 3
-- Incoming pre-invoices: a supplier's pro-forma invoice, paid through payment links
-- (Uplate.Zupr_Id) and covered by the book's entries (Zu_Rac.Zupr_Id).
CREATE TABLE Zu_Pred (
    Zupr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zupr_Red_Br INTEGER,
    Zupr_Br_Dok VARCHAR(15),
    Zupr_Datum DATETIME,
    Zupr_Datum_Prijema DATETIME,
    Zupr_Valuta DATETIME,
    Zupr_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zupr_Napomena VARCHAR(200),
    Zupr_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zu_Pred_Kom_Datum ON Zu_Pred (Kom_Id, Zupr_Datum);
CREATE INDEX IX_Zu_Pred_Pl ON Zu_Pred (Pl_Id);
-- @verzija 4
-- Incoming advance invoices, their split by cost or goods type and rate, and their closing by
-- the book's entries (Zu_Rac comes later in the folder's schema: the closing's Zur_Id is
-- checked by the entry's delete).
CREATE TABLE Zua_Rac (
    Zua_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Ugo_Id INTEGER REFERENCES Ugovori,
    Tur_Id INTEGER REFERENCES Tipovi_Ulaznih_Racuna,
    Por_Id INTEGER REFERENCES Porezi,
    Zua_Red_Br INTEGER,
    Zua_Br_Dok VARCHAR(30),
    Zua_Datum DATETIME,
    Zua_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zua_PDV LOGICKI DEFAULT 0 NOT NULL,
    Zua_Porez DOUBLE PRECISION DEFAULT 0,
    Zua_Napomena VARCHAR(250),
    Zua_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zua_Rac_Kom_Datum ON Zua_Rac (Kom_Id, Zua_Datum);
CREATE TABLE UR_Avansni_Troskovi (
    Uat_Id @ID@,
    Zua_Id INTEGER NOT NULL REFERENCES Zua_Rac,
    Tur_Id INTEGER REFERENCES Tipovi_Ulaznih_Racuna,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Uat_Iznos DOUBLE PRECISION DEFAULT 0,
    Uat_Porez DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_UR_Avansni_Troskovi_Zua ON UR_Avansni_Troskovi (Zua_Id);
CREATE TABLE Zur_Avansi (
    Zura_Id @ID@,
    Zua_Id INTEGER NOT NULL REFERENCES Zua_Rac,
    Zur_Id INTEGER NOT NULL,
    Zura_Iznos DOUBLE PRECISION DEFAULT 0,
    Por_Id INTEGER REFERENCES Porezi
);
CREATE INDEX IX_Zur_Avansi_Zua ON Zur_Avansi (Zua_Id);
CREATE INDEX IX_Zur_Avansi_Zur ON Zur_Avansi (Zur_Id);
-- @verzija 5
-- A pre-invoice keeps the series it was numbered in (-1 foreign: the supplier's country is not
-- the home one; 0 domestic, also without a place or country). Its ordinal is unique per firm,
-- series and year of the pre-invoice's date; rows without an ordinal are outside the numbering.
-- A pre-invoice that already repeated one keeps it: it is marked with its own id, every other
-- with 0.
ALTER TABLE Zu_Pred ADD COLUMN Zupr_Ino LOGICKI DEFAULT 0 NOT NULL;
UPDATE Zu_Pred SET Zupr_Ino = -1 WHERE Pl_Id IN (SELECT pl.Pl_Id FROM Pravna_Lica pl JOIN Mesta m ON m.Mes_Id = pl.Mes_Id JOIN Drzave d ON d.Drz_Id = m.Drz_Id WHERE d.Drz_Maticna = 0);
ALTER TABLE Zu_Pred ADD COLUMN Zupr_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zu_Pred SET Zupr_Red_Br_Ponovljen = Zupr_Id WHERE Zupr_Red_Br > 0 AND Zupr_Id NOT IN (SELECT MIN(Zupr_Id) FROM Zu_Pred WHERE Zupr_Red_Br > 0 GROUP BY Kom_Id, Zupr_Ino, @GODINA(Zupr_Datum)@, Zupr_Red_Br);
CREATE UNIQUE INDEX UX_Zu_Pred_Red_Br ON Zu_Pred (Kom_Id, Zupr_Ino, @GODINA(Zupr_Datum)@, Zupr_Red_Br, Zupr_Red_Br_Ponovljen) WHERE Zupr_Red_Br > 0;
