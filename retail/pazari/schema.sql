-- @verzija 1
-- Daily takings: one row per day and group of the posted retail invoices (or typed by hand),
-- and one collecting row per year and key to which bank payments of takings are linked
-- (Paz_Za_Uplatu). Por_Id and Smr_Id are written as the caller gives them (0 included), so they
-- carry no reference. Paz_Iz_Racuna marks a row the builder wrote or took over.
CREATE TABLE Pazar (
    Paz_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Pj_Id INTEGER REFERENCES Poslovne_Jedinice,
    Npl_Id INTEGER REFERENCES Nacin_Placanja,
    Vpk_Id INTEGER REFERENCES Vrste_Platnih_Kartica,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER,
    Smr_Id INTEGER,
    Paz_Red_Br INTEGER,
    Paz_Datum DATETIME,
    Paz_Nabavna_Vrednost DOUBLE PRECISION DEFAULT 0,
    Paz_Vrednost DOUBLE PRECISION DEFAULT 0,
    Paz_Kontrolni_Broj VARCHAR(50),
    Paz_Napomena VARCHAR(250),
    Paz_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Paz_Za_Uplatu LOGICKI DEFAULT 0 NOT NULL,
    Paz_Iz_Racuna LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Pazar_Datum ON Pazar (Kom_Id, Paz_Datum);
CREATE INDEX IX_Pazar_Lager ON Pazar (Zlg_Id, Paz_Datum);
CREATE INDEX IX_Pazar_Godina_Red_Br ON Pazar (Kom_Id, @GODINA(Paz_Datum)@, Paz_Red_Br);
CREATE UNIQUE INDEX UX_Pazar_Za_Uplatu ON Pazar (Kom_Id, COALESCE(Zlg_Id, 0), COALESCE(Pj_Id, 0), COALESCE(Npl_Id, 0), COALESCE(Tr_Id, 0), Por_Id, @GODINA(Paz_Datum)@) WHERE Paz_Za_Uplatu <> 0;
-- Status 6 marks the advances the day's retail invoices deducted (the ids 1 to 5 come before).
INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES ('A', 'Avansi');
-- @verzija 2
-- The ordinal is unique per firm and year of the row's day; 0 (collecting rows) and none are
-- outside the numbering. A row that already repeated one keeps it: it is marked with its own
-- id, every other with 0.
ALTER TABLE Pazar ADD COLUMN Paz_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Pazar SET Paz_Red_Br_Ponovljen = Paz_Id WHERE Paz_Red_Br > 0 AND Paz_Datum IS NOT NULL AND Paz_Id NOT IN (SELECT MIN(Paz_Id) FROM Pazar WHERE Paz_Red_Br > 0 AND Paz_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Paz_Datum)@, Paz_Red_Br);
CREATE UNIQUE INDEX UX_Pazar_Red_Br ON Pazar (Kom_Id, @GODINA(Paz_Datum)@, Paz_Red_Br, Paz_Red_Br_Ponovljen) WHERE Paz_Red_Br > 0 AND Paz_Datum IS NOT NULL;
