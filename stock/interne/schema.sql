-- @verzija 1
-- Internal receipt notes: goods one stock location of the firm receives from elsewhere in it,
-- optionally issued in the same posting from an issuing location.
CREATE TABLE Zint_Pri (
    Zip_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zlg_Id_Izlaz INTEGER REFERENCES Zag_Lag,
    Fl_Id_Akviziter INTEGER REFERENCES Fizicka_Lica,
    Zip_Red_Br INTEGER,
    Zip_Br_Dok VARCHAR(20),
    Zip_Datum DATETIME,
    Zip_Napomena VARCHAR(250),
    Zip_Kepo_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Zip_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zip_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zip_Storno LOGICKI DEFAULT 0 NOT NULL,
    Zip_Rbr_Kalk INTEGER DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zint_Pri_Kom ON Zint_Pri (Kom_Id, Zip_Datum);
CREATE INDEX IX_Zint_Pri_Lager_Godina_Kalk ON Zint_Pri (Zlg_Id, @GODINA(Zip_Datum)@, Zip_Rbr_Kalk);
-- Sip_Cena_Izlaz and Sip_Prod_Cena_Izlaz keep the prices at which the issuing location gave
-- the goods, so that the issue's reversal takes back exactly what it moved.
CREATE TABLE Sint_Pri (
    Sip_Id @ID@,
    Zip_Id INTEGER NOT NULL REFERENCES Zint_Pri ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sip_Red_Br INTEGER,
    Sip_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sip_Cena DOUBLE PRECISION DEFAULT 0,
    Sip_Prod_Cena DOUBLE PRECISION DEFAULT 0,
    Sip_Cena_Izlaz DOUBLE PRECISION DEFAULT 0,
    Sip_Prod_Cena_Izlaz DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Sint_Pri_Zip ON Sint_Pri (Zip_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm, the year of the receipt's date and its receiving
-- location, and so is a number outside reversal copies (a copy keeps its receipt's number); the
-- numbering lock keeps them apart over the firm's receipts outside its own location. A receipt
-- that already repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zint_Pri ADD COLUMN Zip_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zint_Pri SET Zip_Red_Br_Ponovljen = Zip_Id WHERE Zip_Red_Br > 0 AND Zip_Id NOT IN (SELECT MIN(Zip_Id) FROM Zint_Pri WHERE Zip_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zip_Datum)@, Zlg_Id, Zip_Red_Br);
CREATE UNIQUE INDEX UX_Zint_Pri_Red_Br ON Zint_Pri (Kom_Id, @GODINA(Zip_Datum)@, Zlg_Id, Zip_Red_Br, Zip_Red_Br_Ponovljen) WHERE Zip_Red_Br > 0;
ALTER TABLE Zint_Pri ADD COLUMN Zip_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zint_Pri SET Zip_Br_Dok_Ponovljen = Zip_Id WHERE Zip_Storno = 0 AND Zip_Br_Dok IS NOT NULL AND Zip_Br_Dok <> '' AND Zip_Id NOT IN (SELECT MIN(Zip_Id) FROM Zint_Pri WHERE Zip_Storno = 0 AND Zip_Br_Dok IS NOT NULL AND Zip_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zip_Datum)@, Zlg_Id, Zip_Br_Dok);
CREATE UNIQUE INDEX UX_Zint_Pri_Br_Dok ON Zint_Pri (Kom_Id, @GODINA(Zip_Datum)@, Zlg_Id, Zip_Br_Dok, Zip_Br_Dok_Ponovljen) WHERE Zip_Storno = 0 AND Zip_Br_Dok IS NOT NULL AND Zip_Br_Dok <> '';
