-- @verzija 1
-- Price lists of a firm: a header per list, optionally for one stock location and one buyer
-- (Null: none; the stock locations belong to a later folder, so Zlg_Id is not a declared key).
CREATE TABLE Zag_Cenovnik (
    Zc_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zc_Red_Br INTEGER,
    Zc_Datum DATETIME,
    Zc_Naziv VARCHAR(100),
    Zc_Aktivan LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Cenovnik_Kom ON Zag_Cenovnik (Kom_Id, Zc_Red_Br);
-- The lines of a list, deleted with it.
CREATE TABLE Stv_Cenovnik (
    Sc_Id @ID@,
    Zc_Id INTEGER NOT NULL REFERENCES Zag_Cenovnik ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sc_Red_Br INTEGER,
    Sc_Cena DOUBLE PRECISION DEFAULT 0,
    Sc_Rabat DOUBLE PRECISION DEFAULT 0,
    Sc_Cena_Sa_Pdv DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Cenovnik_Zc ON Stv_Cenovnik (Zc_Id, Sc_Red_Br);
CREATE INDEX IX_Stv_Cenovnik_Rob ON Stv_Cenovnik (Rob_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm, whatever the year of the list's date. A list
-- that already repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zag_Cenovnik ADD COLUMN Zc_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Cenovnik SET Zc_Red_Br_Ponovljen = Zc_Id WHERE Zc_Red_Br > 0 AND Zc_Id NOT IN (SELECT MIN(Zc_Id) FROM Zag_Cenovnik WHERE Zc_Red_Br > 0 GROUP BY Kom_Id, Zc_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Cenovnik_Red_Br ON Zag_Cenovnik (Kom_Id, Zc_Red_Br, Zc_Red_Br_Ponovljen) WHERE Zc_Red_Br > 0;
