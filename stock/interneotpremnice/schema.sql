-- @verzija 1
-- Internal dispatch notes: goods one stock location of the firm sends out without a sale,
-- optionally received in the same posting into a receiving location.
CREATE TABLE Zint_Otp (
    Zio_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zlg_Id_Ulaz INTEGER REFERENCES Zag_Lag,
    Fl_Id_Akviziter INTEGER REFERENCES Fizicka_Lica,
    Zip_Id INTEGER REFERENCES Zint_Pri ON DELETE SET NULL,
    Zio_Red_Br INTEGER,
    Zio_Br_Dok VARCHAR(20),
    Zio_Datum DATETIME,
    Zio_Datum_Knjizenja DATETIME,
    Zio_Napomena VARCHAR(250),
    Zio_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zio_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zio_Storno LOGICKI DEFAULT 0 NOT NULL,
    -- The location the posting received into (0: none), so that the reversal and the stock
    -- card follow the posting whatever the business kind is later.
    Zio_Ulaz_Knjizen INTEGER DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zint_Otp_Kom ON Zint_Otp (Kom_Id, Zio_Datum);
-- Sio_Prod_Cena_Izlaz and Sio_Prod_Cena_Ulaz keep the selling prices at which the posting
-- issued and received the goods, so that the reversal takes back exactly what it moved.
CREATE TABLE Sint_Otp (
    Sio_Id @ID@,
    Zio_Id INTEGER NOT NULL REFERENCES Zint_Otp ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sio_Red_Br INTEGER,
    Sio_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sio_Cena DOUBLE PRECISION DEFAULT 0,
    Sio_Rabat DOUBLE PRECISION DEFAULT 0,
    Sio_Prod_Cena DOUBLE PRECISION DEFAULT 0,
    Sio_Prod_Cena_Izlaz DOUBLE PRECISION DEFAULT 0,
    Sio_Prod_Cena_Ulaz DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Sint_Otp_Zio ON Sint_Otp (Zio_Id);
-- @verzija 2
-- A positive ordinal is unique within the firm, the year of the dispatch's date and its sending
-- location, and so is a number outside reversal copies (a copy keeps its dispatch's number); the
-- numbering lock keeps them apart over the firm's dispatches outside its own location. A
-- dispatch that already repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zint_Otp ADD COLUMN Zio_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zint_Otp SET Zio_Red_Br_Ponovljen = Zio_Id WHERE Zio_Red_Br > 0 AND Zio_Id NOT IN (SELECT MIN(Zio_Id) FROM Zint_Otp WHERE Zio_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zio_Datum)@, Zlg_Id, Zio_Red_Br);
CREATE UNIQUE INDEX UX_Zint_Otp_Red_Br ON Zint_Otp (Kom_Id, @GODINA(Zio_Datum)@, Zlg_Id, Zio_Red_Br, Zio_Red_Br_Ponovljen) WHERE Zio_Red_Br > 0;
ALTER TABLE Zint_Otp ADD COLUMN Zio_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zint_Otp SET Zio_Br_Dok_Ponovljen = Zio_Id WHERE Zio_Storno = 0 AND Zio_Br_Dok IS NOT NULL AND Zio_Br_Dok <> '' AND Zio_Id NOT IN (SELECT MIN(Zio_Id) FROM Zint_Otp WHERE Zio_Storno = 0 AND Zio_Br_Dok IS NOT NULL AND Zio_Br_Dok <> '' GROUP BY Kom_Id, @GODINA(Zio_Datum)@, Zlg_Id, Zio_Br_Dok);
CREATE UNIQUE INDEX UX_Zint_Otp_Br_Dok ON Zint_Otp (Kom_Id, @GODINA(Zio_Datum)@, Zlg_Id, Zio_Br_Dok, Zio_Br_Dok_Ponovljen) WHERE Zio_Storno = 0 AND Zio_Br_Dok IS NOT NULL AND Zio_Br_Dok <> '';
