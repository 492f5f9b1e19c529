-- @verzija 1
-- Offers to buyers: the header, its lines and the pictures attached to it (only their paths;
-- the files stay where they are). An offer posts nothing. Line values and the header's sums
-- are computed when read.
CREATE TABLE Zi_Pon (
    Zipn_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id_Akviziter INTEGER REFERENCES Fizicka_Lica,
    -- A work order; never set by the offer's screens.
    Znl_Id INTEGER,
    Zipn_Red_Br INTEGER,
    Zipn_Br_Dok VARCHAR(20),
    Zipn_Datum DATETIME,
    Zipn_Napomena VARCHAR(250),
    Zipn_Slika VARCHAR(250),
    Zipn_Odobrena LOGICKI DEFAULT 0 NOT NULL,
    Zipn_Odbijena LOGICKI DEFAULT 0 NOT NULL,
    Zipn_Kurs DOUBLE PRECISION DEFAULT 1
);
CREATE INDEX Zi_Pon_Kom ON Zi_Pon (Kom_Id, Zipn_Datum);
CREATE TABLE Si_Pon (
    Sipn_Id @ID@,
    Zipn_Id INTEGER NOT NULL REFERENCES Zi_Pon,
    Sipn_Red_Br INTEGER,
    Sipn_Opis VARCHAR(300),
    Rob_Id INTEGER REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sipn_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sipn_Cena DOUBLE PRECISION DEFAULT 0,
    Sipn_Rabat DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Si_Pon_Zipn ON Si_Pon (Zipn_Id);
CREATE INDEX Si_Pon_Rob ON Si_Pon (Rob_Id);
CREATE TABLE Slike (
    Sl_Id @ID@,
    Kom_Id INTEGER REFERENCES Komitenti,
    Zipn_Id INTEGER REFERENCES Zi_Pon,
    -- Another owner than an offer; the offer's screens write none.
    Obj_Id INTEGER,
    Sl_Naziv VARCHAR(150),
    Sl_Path VARCHAR(250),
    Sl_Skica LOGICKI DEFAULT 0 NOT NULL,
    Sl_Slika LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX Slike_Zipn ON Slike (Zipn_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm and the year of the date, and so is a number.
-- An offer that already repeated one keeps it: it is marked with its own id, every other offer
-- with 0.
ALTER TABLE Zi_Pon ADD COLUMN Zipn_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Pon SET Zipn_Red_Br_Ponovljen = Zipn_Id WHERE Zipn_Red_Br > 0 AND Zipn_Datum IS NOT NULL AND Zipn_Id NOT IN (SELECT MIN(Zipn_Id) FROM Zi_Pon WHERE Zipn_Red_Br > 0 AND Zipn_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zipn_Datum)@, Zipn_Red_Br);
CREATE UNIQUE INDEX UX_Zi_Pon_Red_Br ON Zi_Pon (Kom_Id, @GODINA(Zipn_Datum)@, Zipn_Red_Br, Zipn_Red_Br_Ponovljen) WHERE Zipn_Red_Br > 0 AND Zipn_Datum IS NOT NULL;
ALTER TABLE Zi_Pon ADD COLUMN Zipn_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Pon SET Zipn_Br_Dok_Ponovljen = Zipn_Id WHERE Zipn_Br_Dok IS NOT NULL AND Zipn_Br_Dok <> '' AND Zipn_Datum IS NOT NULL AND Zipn_Id NOT IN (SELECT MIN(Zipn_Id) FROM Zi_Pon WHERE Zipn_Br_Dok IS NOT NULL AND Zipn_Br_Dok <> '' AND Zipn_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zipn_Datum)@, Zipn_Br_Dok);
CREATE UNIQUE INDEX UX_Zi_Pon_Br_Dok ON Zi_Pon (Kom_Id, @GODINA(Zipn_Datum)@, Zipn_Br_Dok, Zipn_Br_Dok_Ponovljen) WHERE Zipn_Br_Dok IS NOT NULL AND Zipn_Br_Dok <> '' AND Zipn_Datum IS NOT NULL;
