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
