-- @verzija 1
-- Outgoing pre-invoices, as far as the invoices made from them read them.
CREATE TABLE Zi_Pred (
    Zipr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zipr_Red_Br INTEGER,
    Zipr_Br_Dok VARCHAR(30),
    Zipr_Datum DATETIME
);
-- @verzija 2
-- The whole pre-invoice and its items. A pre-invoice moves no stock; its value is the sum of
-- its items' values, rewritten with every item change. Its items and schedule lines go with it
-- (the header class's delete, in one transaction); invoices, retail invoices and payment links
-- that point to it keep it.
ALTER TABLE Zi_Pred ADD COLUMN Zlg_Id INTEGER REFERENCES Zag_Lag;
ALTER TABLE Zi_Pred ADD COLUMN Mag_Id INTEGER REFERENCES Magacini;
ALTER TABLE Zi_Pred ADD COLUMN Fl_Id INTEGER REFERENCES Fizicka_Lica;
ALTER TABLE Zi_Pred ADD COLUMN Npl_Id INTEGER REFERENCES Nacin_Placanja;
ALTER TABLE Zi_Pred ADD COLUMN Tr_Id INTEGER REFERENCES Tekuci_Racuni;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Valuta DATETIME;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Rok_Vazenja DATETIME;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Br_Izj VARCHAR(50);
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Dat_Izj DATETIME;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Vrednost DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Nacin_Isp VARCHAR(100);
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Mesto_Isp VARCHAR(100);
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Osnov VARCHAR(100);
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Osoba VARCHAR(100);
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Ima_Porez LOGICKI DEFAULT -1 NOT NULL;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Napomena VARCHAR(500);
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Ino LOGICKI DEFAULT 0 NOT NULL;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Kurs DOUBLE PRECISION DEFAULT 1;
ALTER TABLE Zi_Pred ADD COLUMN Val_Id INTEGER REFERENCES Valute;
CREATE INDEX Zi_Pred_Kom_Datum ON Zi_Pred (Kom_Id, Zipr_Datum);
CREATE TABLE Si_Pred (
    Sipr_Id @ID@,
    Zipr_Id INTEGER NOT NULL REFERENCES Zi_Pred,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Tv_Id INTEGER REFERENCES Tipovi_Vozila,
    Tm_Id INTEGER REFERENCES Tipovi_Motora,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Por_Id INTEGER REFERENCES Porezi,
    Sipr_Red_Br INTEGER,
    Sipr_Opis VARCHAR(500),
    Sipr_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sipr_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Sipr_Cena DOUBLE PRECISION DEFAULT 0,
    Sipr_Rabat DOUBLE PRECISION DEFAULT 0,
    Sipr_Porez DOUBLE PRECISION DEFAULT 0,
    Sipr_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Si_Pred_Zipr ON Si_Pred (Zipr_Id, Sipr_Red_Br);
CREATE INDEX Si_Pred_Rob ON Si_Pred (Rob_Id);
-- @verzija 3
-- A positive ordinal and a number are each unique within the firm, the year of the date and the
-- kind (with a stock location or without). A pre-invoice that already repeated one keeps it: it
-- is marked with its own id, every other one with 0.
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Pred SET Zipr_Red_Br_Ponovljen = Zipr_Id WHERE Zipr_Red_Br > 0 AND Zipr_Datum IS NOT NULL AND Zipr_Id NOT IN (SELECT MIN(Zipr_Id) FROM Zi_Pred WHERE Zipr_Red_Br > 0 AND Zipr_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zipr_Datum)@, CASE WHEN COALESCE(Zlg_Id, 0) > 0 THEN 1 ELSE 0 END, Zipr_Red_Br);
CREATE UNIQUE INDEX UX_Zi_Pred_Red_Br ON Zi_Pred (Kom_Id, @GODINA(Zipr_Datum)@, (CASE WHEN COALESCE(Zlg_Id, 0) > 0 THEN 1 ELSE 0 END), Zipr_Red_Br, Zipr_Red_Br_Ponovljen) WHERE Zipr_Red_Br > 0 AND Zipr_Datum IS NOT NULL;
ALTER TABLE Zi_Pred ADD COLUMN Zipr_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Pred SET Zipr_Br_Dok_Ponovljen = Zipr_Id WHERE Zipr_Br_Dok IS NOT NULL AND Zipr_Datum IS NOT NULL AND Zipr_Id NOT IN (SELECT MIN(Zipr_Id) FROM Zi_Pred WHERE Zipr_Br_Dok IS NOT NULL AND Zipr_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zipr_Datum)@, CASE WHEN COALESCE(Zlg_Id, 0) > 0 THEN 1 ELSE 0 END, Zipr_Br_Dok);
CREATE UNIQUE INDEX UX_Zi_Pred_Br_Dok ON Zi_Pred (Kom_Id, @GODINA(Zipr_Datum)@, (CASE WHEN COALESCE(Zlg_Id, 0) > 0 THEN 1 ELSE 0 END), Zipr_Br_Dok, Zipr_Br_Dok_Ponovljen) WHERE Zipr_Br_Dok IS NOT NULL AND Zipr_Datum IS NOT NULL;
