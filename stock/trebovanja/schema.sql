-- @verzija 1
-- Handovers of products from production into a stock location.
CREATE TABLE Zag_Pred (
    Zpr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Znl_Id INTEGER,
    Zpr_Red_Br INTEGER,
    Zpr_Br_Dok VARCHAR(20),
    Zpr_Datum DATETIME,
    Zpr_Napomena VARCHAR(250),
    Zpr_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zpr_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zpr_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Pred_Kom ON Zag_Pred (Kom_Id, Zpr_Datum);
CREATE INDEX IX_Zag_Pred_Znl ON Zag_Pred (Znl_Id);
CREATE TABLE Stv_Pred (
    Spr_Id @ID@,
    Zpr_Id INTEGER NOT NULL REFERENCES Zag_Pred ON DELETE CASCADE,
    Zs_Id INTEGER,
    Spr_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Spr_Kolicina DOUBLE PRECISION DEFAULT 0,
    Spr_Cena DOUBLE PRECISION DEFAULT 0,
    Spr_Skart DOUBLE PRECISION DEFAULT 0,
    Spr_Kolicina_Poruceno DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Pred_Zpr ON Stv_Pred (Zpr_Id);
-- Requisitions of material for production; a requisition made for a handover names it.
CREATE TABLE Zag_Treb (
    Ztr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Znl_Id INTEGER,
    Ztr_Red_Br INTEGER,
    Ztr_Br_Dok VARCHAR(20),
    Ztr_Datum DATETIME,
    Ztr_Napomena VARCHAR(250),
    Ztr_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Ztr_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Ztr_Storno LOGICKI DEFAULT 0 NOT NULL,
    Zpr_Id INTEGER REFERENCES Zag_Pred ON DELETE SET NULL
);
CREATE INDEX IX_Zag_Treb_Kom ON Zag_Treb (Kom_Id, Ztr_Datum);
CREATE INDEX IX_Zag_Treb_Znl ON Zag_Treb (Znl_Id);
CREATE INDEX IX_Zag_Treb_Zpr ON Zag_Treb (Zpr_Id);
CREATE TABLE Stv_Treb (
    Str_Id @ID@,
    Ztr_Id INTEGER NOT NULL REFERENCES Zag_Treb ON DELETE CASCADE,
    Str_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Str_Kolicina DOUBLE PRECISION DEFAULT 0,
    Str_Cena DOUBLE PRECISION DEFAULT 0,
    Str_Skart DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Treb_Ztr ON Stv_Treb (Ztr_Id);
-- Internal requisitions, optionally into use.
CREATE TABLE Zint_Treb (
    Zit_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zit_Red_Br INTEGER,
    Zit_Br_Dok VARCHAR(20),
    Zit_Datum DATETIME,
    Zit_Napomena VARCHAR(250),
    Zit_Na_Upotrebu LOGICKI DEFAULT 0 NOT NULL,
    Zit_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zit_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zit_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zint_Treb_Kom ON Zint_Treb (Kom_Id, Zit_Datum);
CREATE TABLE Sint_Treb (
    Sit_Id @ID@,
    Zit_Id INTEGER NOT NULL REFERENCES Zint_Treb ON DELETE CASCADE,
    Sit_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sit_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sit_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Sint_Treb_Zit ON Sint_Treb (Zit_Id);
-- Loans of goods to a debtor (a unit and a worker); the location is optional.
CREATE TABLE Zag_Rev (
    Zrv_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zrv_Red_Br INTEGER,
    Zrv_Br_Dok VARCHAR(20),
    Zrv_Datum DATETIME,
    Zrv_Napomena VARCHAR(250),
    Zrv_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zrv_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zrv_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Rev_Kom ON Zag_Rev (Kom_Id, Zrv_Datum);
CREATE TABLE Stv_Rev (
    Srv_Id @ID@,
    Zrv_Id INTEGER NOT NULL REFERENCES Zag_Rev ON DELETE CASCADE,
    Srv_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Srv_Kolicina DOUBLE PRECISION DEFAULT 0,
    Srv_Cena DOUBLE PRECISION DEFAULT 0,
    Srv_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Rev_Zrv ON Stv_Rev (Zrv_Id);
-- Discharges: each line takes back goods of one loan line.
CREATE TABLE Zag_Razduzenje (
    Zrz_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zrz_Red_Br INTEGER,
    Zrz_Br_Dok VARCHAR(20),
    Zrz_Datum DATETIME,
    Zrz_Napomena VARCHAR(250),
    Zrz_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zrz_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zrz_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Razduzenje_Kom ON Zag_Razduzenje (Kom_Id, Zrz_Datum);
CREATE TABLE Stv_Razduzenje (
    Srz_Id @ID@,
    Zrz_Id INTEGER NOT NULL REFERENCES Zag_Razduzenje ON DELETE CASCADE,
    Srz_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Srv_Id INTEGER REFERENCES Stv_Rev,
    Srz_Kolicina DOUBLE PRECISION DEFAULT 0,
    Srz_Cena DOUBLE PRECISION DEFAULT 0,
    Srz_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Razduzenje_Zrz ON Stv_Razduzenje (Zrz_Id);
CREATE INDEX IX_Stv_Razduzenje_Srv ON Stv_Razduzenje (Srv_Id);
UPDATE Dokument SET Dok_Tabela = 'Zag_Razduzenje' WHERE Dok_Oznaka = 'RAZD' AND Dok_Tabela IS NULL;
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the document's date, and so is
-- a number outside stornos (a storno keeps its document's number). A document that already
-- repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zag_Treb ADD COLUMN Ztr_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Treb SET Ztr_Red_Br_Ponovljen = Ztr_Id WHERE Ztr_Red_Br > 0 AND Ztr_Id NOT IN (SELECT MIN(Ztr_Id) FROM Zag_Treb WHERE Ztr_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Ztr_Datum)@, Ztr_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Treb_Red_Br ON Zag_Treb (Kom_Id, @GODINA(Ztr_Datum)@, Ztr_Red_Br, Ztr_Red_Br_Ponovljen) WHERE Ztr_Red_Br > 0;
ALTER TABLE Zag_Treb ADD COLUMN Ztr_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Treb SET Ztr_Br_Dok_Ponovljen = Ztr_Id WHERE Ztr_Storno = 0 AND Ztr_Br_Dok IS NOT NULL AND Ztr_Br_Dok <> '' AND Ztr_Id NOT IN (SELECT MIN(Ztr_Id) FROM Zag_Treb WHERE Ztr_Storno = 0 AND Ztr_Br_Dok IS NOT NULL AND Ztr_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Ztr_Datum)@, Ztr_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Treb_Br_Dok ON Zag_Treb (Kom_Id, @GODINA(Ztr_Datum)@, Ztr_Br_Dok, Ztr_Br_Dok_Ponovljen) WHERE Ztr_Storno = 0 AND Ztr_Br_Dok IS NOT NULL AND Ztr_Br_Dok <> '';
ALTER TABLE Zag_Pred ADD COLUMN Zpr_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Pred SET Zpr_Red_Br_Ponovljen = Zpr_Id WHERE Zpr_Red_Br > 0 AND Zpr_Id NOT IN (SELECT MIN(Zpr_Id) FROM Zag_Pred WHERE Zpr_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zpr_Datum)@, Zpr_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Pred_Red_Br ON Zag_Pred (Kom_Id, @GODINA(Zpr_Datum)@, Zpr_Red_Br, Zpr_Red_Br_Ponovljen) WHERE Zpr_Red_Br > 0;
ALTER TABLE Zag_Pred ADD COLUMN Zpr_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Pred SET Zpr_Br_Dok_Ponovljen = Zpr_Id WHERE Zpr_Storno = 0 AND Zpr_Br_Dok IS NOT NULL AND Zpr_Br_Dok <> '' AND Zpr_Id NOT IN (SELECT MIN(Zpr_Id) FROM Zag_Pred WHERE Zpr_Storno = 0 AND Zpr_Br_Dok IS NOT NULL AND Zpr_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zpr_Datum)@, Zpr_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Pred_Br_Dok ON Zag_Pred (Kom_Id, @GODINA(Zpr_Datum)@, Zpr_Br_Dok, Zpr_Br_Dok_Ponovljen) WHERE Zpr_Storno = 0 AND Zpr_Br_Dok IS NOT NULL AND Zpr_Br_Dok <> '';
ALTER TABLE Zint_Treb ADD COLUMN Zit_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zint_Treb SET Zit_Red_Br_Ponovljen = Zit_Id WHERE Zit_Red_Br > 0 AND Zit_Id NOT IN (SELECT MIN(Zit_Id) FROM Zint_Treb WHERE Zit_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zit_Datum)@, Zit_Red_Br);
CREATE UNIQUE INDEX UX_Zint_Treb_Red_Br ON Zint_Treb (Kom_Id, @GODINA(Zit_Datum)@, Zit_Red_Br, Zit_Red_Br_Ponovljen) WHERE Zit_Red_Br > 0;
ALTER TABLE Zint_Treb ADD COLUMN Zit_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zint_Treb SET Zit_Br_Dok_Ponovljen = Zit_Id WHERE Zit_Storno = 0 AND Zit_Br_Dok IS NOT NULL AND Zit_Br_Dok <> '' AND Zit_Id NOT IN (SELECT MIN(Zit_Id) FROM Zint_Treb WHERE Zit_Storno = 0 AND Zit_Br_Dok IS NOT NULL AND Zit_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zit_Datum)@, Zit_Br_Dok);
CREATE UNIQUE INDEX UX_Zint_Treb_Br_Dok ON Zint_Treb (Kom_Id, @GODINA(Zit_Datum)@, Zit_Br_Dok, Zit_Br_Dok_Ponovljen) WHERE Zit_Storno = 0 AND Zit_Br_Dok IS NOT NULL AND Zit_Br_Dok <> '';
ALTER TABLE Zag_Rev ADD COLUMN Zrv_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Rev SET Zrv_Red_Br_Ponovljen = Zrv_Id WHERE Zrv_Red_Br > 0 AND Zrv_Id NOT IN (SELECT MIN(Zrv_Id) FROM Zag_Rev WHERE Zrv_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zrv_Datum)@, Zrv_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Rev_Red_Br ON Zag_Rev (Kom_Id, @GODINA(Zrv_Datum)@, Zrv_Red_Br, Zrv_Red_Br_Ponovljen) WHERE Zrv_Red_Br > 0;
ALTER TABLE Zag_Rev ADD COLUMN Zrv_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Rev SET Zrv_Br_Dok_Ponovljen = Zrv_Id WHERE Zrv_Storno = 0 AND Zrv_Br_Dok IS NOT NULL AND Zrv_Br_Dok <> '' AND Zrv_Id NOT IN (SELECT MIN(Zrv_Id) FROM Zag_Rev WHERE Zrv_Storno = 0 AND Zrv_Br_Dok IS NOT NULL AND Zrv_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zrv_Datum)@, Zrv_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Rev_Br_Dok ON Zag_Rev (Kom_Id, @GODINA(Zrv_Datum)@, Zrv_Br_Dok, Zrv_Br_Dok_Ponovljen) WHERE Zrv_Storno = 0 AND Zrv_Br_Dok IS NOT NULL AND Zrv_Br_Dok <> '';
ALTER TABLE Zag_Razduzenje ADD COLUMN Zrz_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Razduzenje SET Zrz_Red_Br_Ponovljen = Zrz_Id WHERE Zrz_Red_Br > 0 AND Zrz_Id NOT IN (SELECT MIN(Zrz_Id) FROM Zag_Razduzenje WHERE Zrz_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zrz_Datum)@, Zrz_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Razduzenje_Red_Br ON Zag_Razduzenje (Kom_Id, @GODINA(Zrz_Datum)@, Zrz_Red_Br, Zrz_Red_Br_Ponovljen) WHERE Zrz_Red_Br > 0;
ALTER TABLE Zag_Razduzenje ADD COLUMN Zrz_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Razduzenje SET Zrz_Br_Dok_Ponovljen = Zrz_Id WHERE Zrz_Storno = 0 AND Zrz_Br_Dok IS NOT NULL AND Zrz_Br_Dok <> '' AND Zrz_Id NOT IN (SELECT MIN(Zrz_Id) FROM Zag_Razduzenje WHERE Zrz_Storno = 0 AND Zrz_Br_Dok IS NOT NULL AND Zrz_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zrz_Datum)@, Zrz_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Razduzenje_Br_Dok ON Zag_Razduzenje (Kom_Id, @GODINA(Zrz_Datum)@, Zrz_Br_Dok, Zrz_Br_Dok_Ponovljen) WHERE Zrz_Storno = 0 AND Zrz_Br_Dok IS NOT NULL AND Zrz_Br_Dok <> '';

-- @verzija 3
-- The selling price a requisition's line left a location at selling prices at.
ALTER TABLE Stv_Treb ADD COLUMN Str_Prod_Cena DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Sint_Treb ADD COLUMN Sit_Prod_Cena DOUBLE PRECISION DEFAULT 0;
-- @verzija 4
-- The lines of an article, as the stock card of a position reads them.
CREATE INDEX IF NOT EXISTS IX_Sint_Treb_Rob ON Sint_Treb (Rob_Id);
CREATE INDEX IF NOT EXISTS IX_Stv_Pred_Rob ON Stv_Pred (Rob_Id);
CREATE INDEX IF NOT EXISTS IX_Stv_Razduzenje_Rob ON Stv_Razduzenje (Rob_Id);
CREATE INDEX IF NOT EXISTS IX_Stv_Rev_Rob ON Stv_Rev (Rob_Id);
CREATE INDEX IF NOT EXISTS IX_Stv_Treb_Rob ON Stv_Treb (Rob_Id);
