-- @verzija 1
-- Returns to suppliers: the header of the firm and its items, each item naming the goods-receipt
-- line whose goods it sends back. Deleting a return takes its items with it.
CREATE TABLE Zu_Pov (
    Zup_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zur_Id INTEGER REFERENCES Zu_Rac,
    Zup_Red_Br INTEGER,
    Zup_Br_Dok VARCHAR(20),
    Zup_Datum DATETIME,
    Zup_Napomena VARCHAR(250),
    Zup_Potvrdjeno LOGICKI DEFAULT 0 NOT NULL,
    Zup_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zup_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zup_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zu_Pov_Kom ON Zu_Pov (Kom_Id, Zup_Datum);
CREATE INDEX IX_Zu_Pov_Zlg ON Zu_Pov (Zlg_Id);
CREATE TABLE Su_Pov (
    Sup_Id @ID@,
    Zup_Id INTEGER NOT NULL REFERENCES Zu_Pov ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sup_Id_Pri INTEGER REFERENCES Su_Pri,
    Sup_Red_Br INTEGER,
    Sup_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sup_Cena DOUBLE PRECISION DEFAULT 0,
    Sup_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Su_Pov_Zup ON Su_Pov (Zup_Id, Sup_Red_Br);
CREATE INDEX IX_Su_Pov_Pri ON Su_Pov (Sup_Id_Pri);
UPDATE Dokument SET Dok_Tabela = 'Zu_Pov' WHERE Dok_Oznaka = 'ULPOV' AND Dok_Tabela IS NULL;
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the return's date; so is a
-- number, apart from the stornos, which keep their return's number. A return that already
-- repeated an ordinal or a number keeps it: it is marked with its own id, every other return
-- with 0.
ALTER TABLE Zu_Pov ADD COLUMN Zup_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zu_Pov SET Zup_Red_Br_Ponovljen = Zup_Id WHERE Zup_Red_Br > 0 AND Zup_Id NOT IN (SELECT MIN(Zup_Id) FROM Zu_Pov WHERE Zup_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zup_Datum)@, Zup_Red_Br);
CREATE UNIQUE INDEX UX_Zu_Pov_Red_Br ON Zu_Pov (Kom_Id, @GODINA(Zup_Datum)@, Zup_Red_Br, Zup_Red_Br_Ponovljen) WHERE Zup_Red_Br > 0;
ALTER TABLE Zu_Pov ADD COLUMN Zup_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zu_Pov SET Zup_Br_Dok_Ponovljen = Zup_Id WHERE Zup_Storno = 0 AND Zup_Br_Dok IS NOT NULL AND Zup_Id NOT IN (SELECT MIN(Zup_Id) FROM Zu_Pov WHERE Zup_Storno = 0 AND Zup_Br_Dok IS NOT NULL GROUP BY Kom_Id, @GODINA(Zup_Datum)@, Zup_Br_Dok);
CREATE UNIQUE INDEX UX_Zu_Pov_Br_Dok ON Zu_Pov (Kom_Id, @GODINA(Zup_Datum)@, Zup_Br_Dok, Zup_Br_Dok_Ponovljen) WHERE Zup_Storno = 0 AND Zup_Br_Dok IS NOT NULL;
-- @verzija 3
-- The purchases and sales overview reads one partner's lines of a period: the partner as the
-- overview names it (0 for none).
CREATE INDEX IX_Zu_Pov_Partner_Datum ON Zu_Pov (Kom_Id, (COALESCE(Pl_Id, 0)), (COALESCE(Fl_Id, 0)), Zup_Datum);
-- ... and one article's.
CREATE INDEX IX_Su_Pov_Rob ON Su_Pov (Rob_Id);
