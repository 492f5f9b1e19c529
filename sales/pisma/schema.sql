-- @verzija 1
-- Book letters: the kinds, the letter (one partner, a legal or a natural person), its lines
-- against outgoing and incoming invoices and its goods lines (received goods lines of the
-- incoming invoice the letter revalues, with the value each booked at its stock posting).
-- Applied after the incoming invoices and goods receipts, which the letters reference.
CREATE TABLE Vrste_Knjiznih_Pisama (
    Vkp_Id @ID@,
    Vkp_Naziv VARCHAR(150),
    Vkp_Oznaka VARCHAR(15)
);
CREATE UNIQUE INDEX UX_Vrste_Knjiznih_Pisama_Oznaka ON Vrste_Knjiznih_Pisama (Vkp_Oznaka);
INSERT INTO Vrste_Knjiznih_Pisama (Vkp_Naziv, Vkp_Oznaka) VALUES ('Kassas konto', 'KSK');
INSERT INTO Vrste_Knjiznih_Pisama (Vkp_Naziv, Vkp_Oznaka) VALUES ('Povratnica', 'POV');
CREATE TABLE Pisma (
    Pis_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zur_Id INTEGER REFERENCES Zu_Rac,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Tur_Id INTEGER REFERENCES Tipovi_Ulaznih_Racuna,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Vkp_Id INTEGER REFERENCES Vrste_Knjiznih_Pisama,
    Fl_Id_Odgovorno_Lice INTEGER REFERENCES Fizicka_Lica,
    Pis_Red_Br INTEGER,
    Pis_Br_Dok VARCHAR(15),
    Pis_Datum DATETIME,
    Pis_Datum_Knjizenja DATETIME,
    Pis_Valuta DATETIME,
    Pis_Duguje DOUBLE PRECISION DEFAULT 0,
    Pis_Potrazuje DOUBLE PRECISION DEFAULT 0,
    Pis_Opis VARCHAR(1000),
    Pis_Napomena VARCHAR(250),
    Pis_Potvrdjen_PDV LOGICKI DEFAULT 0 NOT NULL,
    Pis_Obracunat_PDV LOGICKI DEFAULT 0 NOT NULL,
    Pis_Duguje_Porez DOUBLE PRECISION DEFAULT 0,
    Pis_Potrazuje_Porez DOUBLE PRECISION DEFAULT 0,
    Pis_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Pis_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    CHECK (Pl_Id IS NULL OR Fl_Id IS NULL)
);
CREATE INDEX IX_Pisma_Kom ON Pisma (Kom_Id, Pis_Red_Br);
CREATE INDEX IX_Pisma_Zur ON Pisma (Zur_Id);
CREATE INDEX IX_Pisma_Zir ON Pisma (Zir_Id);
CREATE TABLE Pisma_Ir (
    Pir_Id @ID@,
    Pis_Id INTEGER NOT NULL REFERENCES Pisma ON DELETE CASCADE,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Pir_Iznos DOUBLE PRECISION DEFAULT 0,
    Pir_Porez DOUBLE PRECISION DEFAULT 0,
    Pir_Kassa INTEGER DEFAULT 0
);
CREATE INDEX IX_Pisma_Ir_Pis ON Pisma_Ir (Pis_Id);
CREATE INDEX IX_Pisma_Ir_Zir ON Pisma_Ir (Zir_Id);
CREATE TABLE Pisma_Ur (
    Pur_Id @ID@,
    Pis_Id INTEGER NOT NULL REFERENCES Pisma ON DELETE CASCADE,
    Zur_Id INTEGER REFERENCES Zu_Rac,
    Tur_Id INTEGER REFERENCES Tipovi_Ulaznih_Racuna,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Pur_Iznos DOUBLE PRECISION DEFAULT 0,
    Pur_Porez DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Pisma_Ur_Pis ON Pisma_Ur (Pis_Id);
CREATE INDEX IX_Pisma_Ur_Zur ON Pisma_Ur (Zur_Id);
-- Pr_Vrednost: the value the line booked when the letter was posted to stock (0 unposted);
-- unposting takes back exactly that.
CREATE TABLE Pisma_Roba (
    Pr_Id @ID@,
    Pis_Id INTEGER NOT NULL REFERENCES Pisma ON DELETE CASCADE,
    Sup_Id INTEGER NOT NULL REFERENCES Su_Pri,
    Pr_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE UNIQUE INDEX UX_Pisma_Roba ON Pisma_Roba (Pis_Id, Sup_Id);
CREATE INDEX IX_Pisma_Roba_Sup ON Pisma_Roba (Sup_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the letter's date, and so is a
-- number. A letter that already repeated an ordinal or a number keeps it: it is marked with its
-- own id, every other letter with 0.
ALTER TABLE Pisma ADD COLUMN Pis_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Pisma SET Pis_Red_Br_Ponovljen = Pis_Id WHERE Pis_Red_Br > 0 AND Pis_Id NOT IN (SELECT MIN(Pis_Id) FROM Pisma WHERE Pis_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Pis_Datum)@, Pis_Red_Br);
CREATE UNIQUE INDEX UX_Pisma_Red_Br ON Pisma (Kom_Id, @GODINA(Pis_Datum)@, Pis_Red_Br, Pis_Red_Br_Ponovljen) WHERE Pis_Red_Br > 0;
ALTER TABLE Pisma ADD COLUMN Pis_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Pisma SET Pis_Br_Dok_Ponovljen = Pis_Id WHERE Pis_Br_Dok IS NOT NULL AND Pis_Id NOT IN (SELECT MIN(Pis_Id) FROM Pisma WHERE Pis_Br_Dok IS NOT NULL GROUP BY Kom_Id, @GODINA(Pis_Datum)@, Pis_Br_Dok);
CREATE UNIQUE INDEX UX_Pisma_Br_Dok ON Pisma (Kom_Id, @GODINA(Pis_Datum)@, Pis_Br_Dok, Pis_Br_Dok_Ponovljen) WHERE Pis_Br_Dok IS NOT NULL;
