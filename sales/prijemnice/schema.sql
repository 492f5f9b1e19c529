-- @verzija 1
-- Goods receipts: the header may be linked to the incoming invoice that bills it; its lines go
-- with it. Applied after the incoming invoices, which the link references.
CREATE TABLE Zu_Pri (
    Zup_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zur_Id INTEGER REFERENCES Zu_Rac,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Pl_Id_Proizvodjac INTEGER REFERENCES Pravna_Lica,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zup_Red_Br INTEGER,
    Zup_Br_Dok VARCHAR(50),
    Zup_Datum DATETIME,
    Zup_Datum_Prijema DATETIME,
    Zup_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zup_Napomena VARCHAR(250),
    Zup_PDV LOGICKI DEFAULT 0 NOT NULL,
    Zup_Ino LOGICKI DEFAULT 0 NOT NULL,
    Zup_Proknjizeno LOGICKI DEFAULT 0 NOT NULL,
    Zup_Rbr_Kalk INTEGER DEFAULT 0
);
CREATE INDEX IX_Zu_Pri_Zur ON Zu_Pri (Zur_Id);
CREATE INDEX IX_Zu_Pri_Kom ON Zu_Pri (Kom_Id, Zup_Red_Br);
CREATE TABLE Su_Pri (
    Sup_Id @ID@,
    Zup_Id INTEGER NOT NULL REFERENCES Zu_Pri ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sup_Red_Br INTEGER,
    Sup_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sup_Nab_Cen DOUBLE PRECISION DEFAULT 0,
    Sup_Rabat DOUBLE PRECISION DEFAULT 0,
    Sup_Zav_Tr DOUBLE PRECISION DEFAULT 0,
    Sup_Neto_Cen DOUBLE PRECISION DEFAULT 0,
    Sup_Vrednost DOUBLE PRECISION DEFAULT 0,
    Sup_Prod_Cen DOUBLE PRECISION DEFAULT 0,
    Sup_Odbija_PDV LOGICKI DEFAULT -1 NOT NULL
);
CREATE INDEX IX_Su_Pri_Zup ON Su_Pri (Zup_Id, Sup_Red_Br);
-- @verzija 2
-- The whole receipt: procurement kinds, the representative, the contract, the header's rebate
-- and costs, the trade-book line, the series (foreign or domestic), storno and ledger flags.
CREATE TABLE Vrste_Nabavki (
    Vn_Id @ID@,
    Vn_Naziv VARCHAR(250),
    Vn_Oznaka VARCHAR(25)
);
ALTER TABLE Zu_Pri RENAME COLUMN Zup_Ino TO Zup_Inostrana;
ALTER TABLE Zu_Pri ADD COLUMN Fl_Id_Komercijalista INTEGER REFERENCES Fizicka_Lica;
ALTER TABLE Zu_Pri ADD COLUMN Ugo_Id INTEGER REFERENCES Ugovori;
ALTER TABLE Zu_Pri ADD COLUMN Vn_Id INTEGER REFERENCES Vrste_Nabavki;
ALTER TABLE Zu_Pri ADD COLUMN Zup_Rabat DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zu_Pri ADD COLUMN Zup_Zav_Tr DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zu_Pri ADD COLUMN Zup_Kepo_Red_Br INTEGER DEFAULT 0;
ALTER TABLE Zu_Pri ADD COLUMN Zup_Storno LOGICKI DEFAULT 0 NOT NULL;
ALTER TABLE Zu_Pri ADD COLUMN Zup_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL;
CREATE INDEX IX_Zu_Pri_Vn ON Zu_Pri (Vn_Id);
CREATE INDEX IX_Zu_Pri_Datum ON Zu_Pri (Kom_Id, Zup_Datum);
-- @verzija 3
-- The next calculation number of a location's year: one seek.
CREATE INDEX IX_Zu_Pri_Zlg_Godina_Kalk ON Zu_Pri (Zlg_Id, @GODINA(Zup_Datum)@, Zup_Rbr_Kalk);
-- The code of a delivery note's kind, which the waste lists split the issues by; the sheet's
-- number counts a location's receipts of a year by ordinal.
ALTER TABLE Tipovi_Otpremnica ADD COLUMN Tot_Oznaka VARCHAR(10);
CREATE INDEX IX_Zu_Pri_Zlg_Datum ON Zu_Pri (Zlg_Id, Zup_Datum, Zup_Red_Br);
-- @verzija 4
-- A positive ordinal is unique within the firm, the series (any true value is foreign) and the
-- year of the receipt's date. A receipt that already repeated an ordinal keeps it: it is
-- marked with its own id, every other receipt with 0.
ALTER TABLE Zu_Pri ADD COLUMN Zup_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zu_Pri SET Zup_Red_Br_Ponovljen = Zup_Id WHERE Zup_Red_Br > 0 AND Zup_Id NOT IN (SELECT MIN(Zup_Id) FROM Zu_Pri WHERE Zup_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zup_Datum)@, CASE WHEN Zup_Inostrana <> 0 THEN 1 ELSE 0 END, Zup_Red_Br);
CREATE UNIQUE INDEX UX_Zu_Pri_Red_Br ON Zu_Pri (Kom_Id, @GODINA(Zup_Datum)@, (CASE WHEN Zup_Inostrana <> 0 THEN 1 ELSE 0 END), Zup_Red_Br, Zup_Red_Br_Ponovljen) WHERE Zup_Red_Br > 0;
-- @verzija 5
-- A receipt's lines in order with their values: the header's value summed from the index alone.
DROP INDEX IX_Su_Pri_Zup;
CREATE INDEX IX_Su_Pri_Zup ON Su_Pri (Zup_Id, Sup_Red_Br, Sup_Vrednost);
