-- @verzija 1
-- Set-offs (document code "KOMP"): incoming documents of a supplier set off against outgoing
-- documents of a buyer. A line names one document; a line with an outgoing invoice is on the
-- buyer's side, every other line on the supplier's. The invoice columns carry no reference:
-- every reader joins them on equality and treats Null and 0 alike.
CREATE TABLE Zag_Komp (
    Zkp_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id_Dobavljac INTEGER REFERENCES Pravna_Lica,
    Pl_Id_Kupac INTEGER REFERENCES Pravna_Lica,
    Zkp_Red_Br INTEGER,
    Zkp_Br_Dok VARCHAR(20),
    Zkp_Datum DATETIME,
    Zkp_Napomena VARCHAR(250),
    Zkp_Proknjizeno LOGICKI NOT NULL DEFAULT 0,
    Zkp_Proknjizeno_Fin LOGICKI NOT NULL DEFAULT 0
);
CREATE INDEX IX_Zag_Komp_Kom ON Zag_Komp (Kom_Id, Zkp_Datum);
CREATE TABLE Stv_Komp (
    Skp_Id @ID@,
    Zkp_Id INTEGER NOT NULL REFERENCES Zag_Komp ON DELETE CASCADE,
    Zur_Id INTEGER,
    Zir_Id INTEGER,
    Pis_Id INTEGER,
    Skp_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Komp_Zkp ON Stv_Komp (Zkp_Id);
CREATE INDEX IX_Stv_Komp_Zur ON Stv_Komp (Zur_Id);
CREATE INDEX IX_Stv_Komp_Zir ON Stv_Komp (Zir_Id);
CREATE INDEX IX_Stv_Komp_Pis ON Stv_Komp (Pis_Id);
-- Special closings: a debit or credit of a partner entered by hand, an open item of its own
-- that payment links (Uplate.Zatv_Id) close.
CREATE TABLE Zatvaranja (
    Zatv_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zur_Id INTEGER,
    Zir_Id INTEGER,
    Zatv_Red_Br INTEGER,
    Zatv_Br_Dok VARCHAR(15),
    Zatv_Datum DATETIME,
    Zatv_Valuta DATETIME,
    Zatv_Duguje DOUBLE PRECISION DEFAULT 0,
    Zatv_Potrazuje DOUBLE PRECISION DEFAULT 0,
    Zatv_Dobavljac LOGICKI NOT NULL DEFAULT 0,
    Zatv_Kupac LOGICKI NOT NULL DEFAULT 0,
    Zatv_Napomena VARCHAR(250)
);
CREATE INDEX IX_Zatvaranja_Kom ON Zatvaranja (Kom_Id, Zatv_Datum);
CREATE INDEX IX_Zatvaranja_Pl ON Zatvaranja (Pl_Id);
CREATE INDEX IX_Uplate_Zatv ON Uplate (Zatv_Id);
-- @verzija 2
-- A positive ordinal of a set-off is unique within the firm and the year of the date, and so
-- is a number. A set-off that already repeated one keeps it: it is marked with its own id,
-- every other set-off with 0.
ALTER TABLE Zag_Komp ADD COLUMN Zkp_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Komp SET Zkp_Red_Br_Ponovljen = Zkp_Id WHERE Zkp_Red_Br > 0 AND Zkp_Datum IS NOT NULL AND Zkp_Id NOT IN (SELECT MIN(Zkp_Id) FROM Zag_Komp WHERE Zkp_Red_Br > 0 AND Zkp_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zkp_Datum)@, Zkp_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Komp_Red_Br ON Zag_Komp (Kom_Id, @GODINA(Zkp_Datum)@, Zkp_Red_Br, Zkp_Red_Br_Ponovljen) WHERE Zkp_Red_Br > 0 AND Zkp_Datum IS NOT NULL;
ALTER TABLE Zag_Komp ADD COLUMN Zkp_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Komp SET Zkp_Br_Dok_Ponovljen = Zkp_Id WHERE Zkp_Br_Dok IS NOT NULL AND Zkp_Br_Dok <> '' AND Zkp_Datum IS NOT NULL AND Zkp_Id NOT IN (SELECT MIN(Zkp_Id) FROM Zag_Komp WHERE Zkp_Br_Dok IS NOT NULL AND Zkp_Br_Dok <> '' AND Zkp_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zkp_Datum)@, Zkp_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Komp_Br_Dok ON Zag_Komp (Kom_Id, @GODINA(Zkp_Datum)@, Zkp_Br_Dok, Zkp_Br_Dok_Ponovljen) WHERE Zkp_Br_Dok IS NOT NULL AND Zkp_Br_Dok <> '' AND Zkp_Datum IS NOT NULL;
-- @verzija 3
-- A positive ordinal of a special closing is unique within the firm and the year of the date. A
-- closing that already repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zatvaranja ADD COLUMN Zatv_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zatvaranja SET Zatv_Red_Br_Ponovljen = Zatv_Id WHERE Zatv_Red_Br > 0 AND Zatv_Datum IS NOT NULL AND Zatv_Id NOT IN (SELECT MIN(Zatv_Id) FROM Zatvaranja WHERE Zatv_Red_Br > 0 AND Zatv_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zatv_Datum)@, Zatv_Red_Br);
CREATE UNIQUE INDEX UX_Zatvaranja_Red_Br ON Zatvaranja (Kom_Id, @GODINA(Zatv_Datum)@, Zatv_Red_Br, Zatv_Red_Br_Ponovljen) WHERE Zatv_Red_Br > 0 AND Zatv_Datum IS NOT NULL;
-- @verzija 4
-- A positive ordinal of an exchange-difference calculation is unique within the firm and the
-- year of the date, and so is a number. A calculation that already repeated one keeps it: it is
-- marked with its own id, every other with 0.
ALTER TABLE Zag_Obracuni_Kursnih_Razlika ADD COLUMN Zokr_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Obracuni_Kursnih_Razlika SET Zokr_Red_Br_Ponovljen = Zokr_Id WHERE Zokr_Red_Br > 0 AND Zokr_Datum IS NOT NULL AND Zokr_Id NOT IN (SELECT MIN(Zokr_Id) FROM Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Red_Br > 0 AND Zokr_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zokr_Datum)@, Zokr_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Obracuni_Kursnih_Razlika_Red_Br ON Zag_Obracuni_Kursnih_Razlika (Kom_Id, @GODINA(Zokr_Datum)@, Zokr_Red_Br, Zokr_Red_Br_Ponovljen) WHERE Zokr_Red_Br > 0 AND Zokr_Datum IS NOT NULL;
ALTER TABLE Zag_Obracuni_Kursnih_Razlika ADD COLUMN Zokr_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Obracuni_Kursnih_Razlika SET Zokr_Br_Dok_Ponovljen = Zokr_Id WHERE Zokr_Br_Dok IS NOT NULL AND Zokr_Br_Dok <> '' AND Zokr_Datum IS NOT NULL AND Zokr_Id NOT IN (SELECT MIN(Zokr_Id) FROM Zag_Obracuni_Kursnih_Razlika WHERE Zokr_Br_Dok IS NOT NULL AND Zokr_Br_Dok <> '' AND Zokr_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zokr_Datum)@, Zokr_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Obracuni_Kursnih_Razlika_Br_Dok ON Zag_Obracuni_Kursnih_Razlika (Kom_Id, @GODINA(Zokr_Datum)@, Zokr_Br_Dok, Zokr_Br_Dok_Ponovljen) WHERE Zokr_Br_Dok IS NOT NULL AND Zokr_Br_Dok <> '' AND Zokr_Datum IS NOT NULL;
