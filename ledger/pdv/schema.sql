-- @verzija 1
-- VAT calculations: a header per firm and tax period; its lines are made from the VAT sources
-- of the document folders (one line per document code, direction and rate) and deleted with it.
-- Por_Id and Sop_Vrsta say what a line is, for the return and the booking values: 1 output tax,
-- 2 input tax, 3 input tax paid on import, 4 VAT compensation paid to farmers.
CREATE TABLE Zag_Obr_PDV (
    Zop_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zop_Red_Br INTEGER,
    Zop_Br_Dok VARCHAR(20),
    Zop_Datum_Od DATETIME,
    Zop_Datum_Do DATETIME,
    Zop_Datum_Obracuna DATETIME,
    Zop_Napomena VARCHAR(300),
    Zop_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Obr_PDV_Kom ON Zag_Obr_PDV (Kom_Id, Zop_Red_Br);
CREATE TABLE Stv_Obr_PDV (
    Sop_Id @ID@,
    Zop_Id INTEGER NOT NULL REFERENCES Zag_Obr_PDV ON DELETE CASCADE,
    Sop_Red_Br INTEGER,
    Sop_Dokument VARCHAR(10),
    Sop_Element VARCHAR(100),
    Sop_Osnovica DOUBLE PRECISION DEFAULT 0,
    Sop_Porez DOUBLE PRECISION DEFAULT 0,
    Por_Id INTEGER REFERENCES Porezi,
    Sop_Vrsta INTEGER DEFAULT 1 NOT NULL
);
CREATE INDEX IX_Stv_Obr_PDV_Zop ON Stv_Obr_PDV (Zop_Id, Sop_Red_Br);
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the calculation date; a number
-- (which carries its year) within the firm. A calculation that already repeated one keeps it:
-- it is marked with its own id, every other calculation with 0.
ALTER TABLE Zag_Obr_PDV ADD COLUMN Zop_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Obr_PDV SET Zop_Red_Br_Ponovljen = Zop_Id WHERE Zop_Red_Br > 0 AND Zop_Datum_Obracuna IS NOT NULL AND Zop_Id NOT IN (SELECT MIN(Zop_Id) FROM Zag_Obr_PDV WHERE Zop_Red_Br > 0 AND Zop_Datum_Obracuna IS NOT NULL GROUP BY Kom_Id, @GODINA(Zop_Datum_Obracuna)@, Zop_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Obr_PDV_Red_Br ON Zag_Obr_PDV (Kom_Id, @GODINA(Zop_Datum_Obracuna)@, Zop_Red_Br, Zop_Red_Br_Ponovljen) WHERE Zop_Red_Br > 0 AND Zop_Datum_Obracuna IS NOT NULL;
ALTER TABLE Zag_Obr_PDV ADD COLUMN Zop_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Obr_PDV SET Zop_Br_Dok_Ponovljen = Zop_Id WHERE Zop_Br_Dok IS NOT NULL AND Zop_Br_Dok <> '' AND Zop_Id NOT IN (SELECT MIN(Zop_Id) FROM Zag_Obr_PDV WHERE Zop_Br_Dok IS NOT NULL AND Zop_Br_Dok <> '' GROUP BY Kom_Id, Zop_Br_Dok);
CREATE UNIQUE INDEX UX_Zag_Obr_PDV_Br_Dok ON Zag_Obr_PDV (Kom_Id, Zop_Br_Dok, Zop_Br_Dok_Ponovljen) WHERE Zop_Br_Dok IS NOT NULL AND Zop_Br_Dok <> '';
