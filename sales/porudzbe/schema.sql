-- @verzija 1
-- Customer orders, as far as the invoices made from them read them.
CREATE TABLE Zi_Por (
    Zipor_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zipor_Red_Br INTEGER,
    Zipor_Br_Dok VARCHAR(30),
    Zipor_Datum DATETIME
);
-- @verzija 2
-- The whole order: the buyer's unit and person, salesperson, catering table and user, unloading
-- place, driver, currency and rate, due date, vehicle, note and the four flags (new orders are
-- active, not realised, and reserve goods); its lines.
ALTER TABLE Zi_Por ADD COLUMN Pj_Id INTEGER REFERENCES Poslovne_Jedinice;
ALTER TABLE Zi_Por ADD COLUMN Fl_Id INTEGER REFERENCES Fizicka_Lica;
ALTER TABLE Zi_Por ADD COLUMN Fl_Id_Prodavac INTEGER REFERENCES Fizicka_Lica;
ALTER TABLE Zi_Por ADD COLUMN Stol_Id INTEGER;
ALTER TABLE Zi_Por ADD COLUMN Kor_Id INTEGER;
ALTER TABLE Zi_Por ADD COLUMN Mes_Id_Istovara INTEGER REFERENCES Mesta;
ALTER TABLE Zi_Por ADD COLUMN Fl_Id_Vozaca INTEGER REFERENCES Fizicka_Lica;
ALTER TABLE Zi_Por ADD COLUMN Val_Id INTEGER REFERENCES Valute;
ALTER TABLE Zi_Por ADD COLUMN Zipor_Kurs DOUBLE PRECISION DEFAULT 0;
ALTER TABLE Zi_Por ADD COLUMN Zipor_Valuta DATETIME;
ALTER TABLE Zi_Por ADD COLUMN Zipor_Oznaka_Vozila VARCHAR(50);
ALTER TABLE Zi_Por ADD COLUMN Zipor_Napomena VARCHAR(250);
ALTER TABLE Zi_Por ADD COLUMN Zipor_Aktivna LOGICKI DEFAULT -1 NOT NULL;
ALTER TABLE Zi_Por ADD COLUMN Zipor_Realizovana LOGICKI DEFAULT 0 NOT NULL;
ALTER TABLE Zi_Por ADD COLUMN Zipor_Rezervisati_Robu LOGICKI DEFAULT -1 NOT NULL;
ALTER TABLE Zi_Por ADD COLUMN Zipor_Odstampano LOGICKI DEFAULT 0 NOT NULL;
CREATE TABLE Si_Por (
    Sipor_Id @ID@,
    Zipor_Id INTEGER NOT NULL REFERENCES Zi_Por,
    Rob_Id INTEGER REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Pj_Id_Kupac INTEGER REFERENCES Poslovne_Jedinice,
    Sb_Id INTEGER REFERENCES Serijski_Brojevi,
    Sipor_Red_Br INTEGER,
    Sipor_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sipor_Cena DOUBLE PRECISION DEFAULT 0,
    Sipor_Rabat DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Si_Por_Zipor ON Si_Por (Zipor_Id);
CREATE INDEX Si_Por_Rob ON Si_Por (Rob_Id);
-- @verzija 3
-- The document type of customer orders names their table.
UPDATE Dokument SET Dok_Tabela = 'Zi_Por' WHERE Dok_Oznaka = 'IPOR' AND Dok_Tabela IS NULL;
-- @verzija 4
-- A positive ordinal and a number are each unique within the firm and the year of the order
-- date. An order that already repeated one keeps it: it is marked with its own id, every other
-- one with 0.
ALTER TABLE Zi_Por ADD COLUMN Zipor_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Por SET Zipor_Red_Br_Ponovljen = Zipor_Id WHERE Zipor_Red_Br > 0 AND Zipor_Datum IS NOT NULL AND Zipor_Id NOT IN (SELECT MIN(Zipor_Id) FROM Zi_Por WHERE Zipor_Red_Br > 0 AND Zipor_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zipor_Datum)@, Zipor_Red_Br);
CREATE UNIQUE INDEX UX_Zi_Por_Red_Br ON Zi_Por (Kom_Id, @GODINA(Zipor_Datum)@, Zipor_Red_Br, Zipor_Red_Br_Ponovljen) WHERE Zipor_Red_Br > 0 AND Zipor_Datum IS NOT NULL;
ALTER TABLE Zi_Por ADD COLUMN Zipor_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Por SET Zipor_Br_Dok_Ponovljen = Zipor_Id WHERE Zipor_Br_Dok IS NOT NULL AND Zipor_Datum IS NOT NULL AND Zipor_Id NOT IN (SELECT MIN(Zipor_Id) FROM Zi_Por WHERE Zipor_Br_Dok IS NOT NULL AND Zipor_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zipor_Datum)@, Zipor_Br_Dok);
CREATE UNIQUE INDEX UX_Zi_Por_Br_Dok ON Zi_Por (Kom_Id, @GODINA(Zipor_Datum)@, Zipor_Br_Dok, Zipor_Br_Dok_Ponovljen) WHERE Zipor_Br_Dok IS NOT NULL AND Zipor_Datum IS NOT NULL;
