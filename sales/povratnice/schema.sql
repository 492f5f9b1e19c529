-- @verzija 1
-- Customer returns: the header (buyer, stock location and warehouse, the invoice the goods were
-- sold on) and the returned lines with their purchase and selling prices.
CREATE TABLE Zi_Pov (
    Zip_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Pj_Id_Kupca INTEGER REFERENCES Poslovne_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Prodavac INTEGER REFERENCES Fizicka_Lica,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Zip_Red_Br INTEGER,
    Zip_Br_Dok VARCHAR(20),
    Zip_Datum DATETIME,
    Zip_Napomena VARCHAR(250),
    Zip_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zip_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zip_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zi_Pov_Kom_Datum ON Zi_Pov (Kom_Id, Zip_Datum);
CREATE INDEX IX_Zi_Pov_Zlg_Datum ON Zi_Pov (Zlg_Id, Zip_Datum);
CREATE TABLE Si_Pov (
    Sip_Id @ID@,
    Zip_Id INTEGER NOT NULL REFERENCES Zi_Pov ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sip_Red_Br INTEGER,
    Sip_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sip_Cena DOUBLE PRECISION DEFAULT 0,
    Sip_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Si_Pov_Zip ON Si_Pov (Zip_Id, Sip_Red_Br);
-- The document type of the returns names their header table.
UPDATE Dokument SET Dok_Tabela = 'Zi_Pov' WHERE Dok_Oznaka = 'IPOV';
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the date, and so is a number
-- (a storno keeps its return's number: outside it). A return that already repeated one keeps
-- it: it is marked with its own id, every other return with 0.
ALTER TABLE Zi_Pov ADD COLUMN Zip_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Pov SET Zip_Red_Br_Ponovljen = Zip_Id WHERE Zip_Red_Br > 0 AND Zip_Datum IS NOT NULL AND Zip_Id NOT IN (SELECT MIN(Zip_Id) FROM Zi_Pov WHERE Zip_Red_Br > 0 AND Zip_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zip_Datum)@, Zip_Red_Br);
CREATE UNIQUE INDEX UX_Zi_Pov_Red_Br ON Zi_Pov (Kom_Id, @GODINA(Zip_Datum)@, Zip_Red_Br, Zip_Red_Br_Ponovljen) WHERE Zip_Red_Br > 0 AND Zip_Datum IS NOT NULL;
ALTER TABLE Zi_Pov ADD COLUMN Zip_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Pov SET Zip_Br_Dok_Ponovljen = Zip_Id WHERE Zip_Storno = 0 AND Zip_Br_Dok IS NOT NULL AND Zip_Datum IS NOT NULL AND Zip_Id NOT IN (SELECT MIN(Zip_Id) FROM Zi_Pov WHERE Zip_Storno = 0 AND Zip_Br_Dok IS NOT NULL AND Zip_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zip_Datum)@, Zip_Br_Dok);
CREATE UNIQUE INDEX UX_Zi_Pov_Br_Dok ON Zi_Pov (Kom_Id, @GODINA(Zip_Datum)@, Zip_Br_Dok, Zip_Br_Dok_Ponovljen) WHERE Zip_Storno = 0 AND Zip_Br_Dok IS NOT NULL AND Zip_Datum IS NOT NULL;
-- @verzija 3
-- The purchases and sales overview reads one partner's lines of a period: the partner as the
-- overview names it (0 for none).
CREATE INDEX IX_Zi_Pov_Partner_Datum ON Zi_Pov (Kom_Id, (COALESCE(Pl_Id, 0)), (COALESCE(Fl_Id, 0)), Zip_Datum);
-- ... and one article's.
CREATE INDEX IX_Si_Pov_Rob ON Si_Pov (Rob_Id);
