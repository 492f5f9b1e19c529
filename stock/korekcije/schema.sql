-- @verzija 1
-- Shortages (goods counted missing), surpluses (goods found in excess) and write-offs.
CREATE TABLE Zag_Manjak (
    Zma_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zma_Red_Br INTEGER,
    Zma_Br_Dok VARCHAR(20),
    Zma_Datum DATETIME,
    Zma_Napomena VARCHAR(250),
    Zma_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zma_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zma_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Manjak_Kom ON Zag_Manjak (Kom_Id, Zma_Datum);
CREATE TABLE Stv_Manjak (
    Sma_Id @ID@,
    Zma_Id INTEGER NOT NULL REFERENCES Zag_Manjak ON DELETE CASCADE,
    Sma_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sma_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sma_Cena DOUBLE PRECISION DEFAULT 0,
    Sma_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Manjak_Zma ON Stv_Manjak (Zma_Id);
CREATE TABLE Zag_Visak (
    Zvi_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zvi_Red_Br INTEGER,
    Zvi_Br_Dok VARCHAR(20),
    Zvi_Datum DATETIME,
    Zvi_Napomena VARCHAR(250),
    Zvi_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zvi_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zvi_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Visak_Kom ON Zag_Visak (Kom_Id, Zvi_Datum);
CREATE TABLE Stv_Visak (
    Svi_Id @ID@,
    Zvi_Id INTEGER NOT NULL REFERENCES Zag_Visak ON DELETE CASCADE,
    Svi_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Svi_Kolicina DOUBLE PRECISION DEFAULT 0,
    Svi_Cena DOUBLE PRECISION DEFAULT 0,
    Svi_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Visak_Zvi ON Stv_Visak (Zvi_Id);
-- A write-off from loan or from use has no location.
CREATE TABLE Zag_Rash (
    Zrh_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zrh_Red_Br INTEGER,
    Zrh_Br_Dok VARCHAR(20),
    Zrh_Datum DATETIME,
    Zrh_Sa_Reversa LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Sa_Upotrebe LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Napomena VARCHAR(250),
    Zrh_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zrh_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Rash_Kom ON Zag_Rash (Kom_Id, Zrh_Datum);
CREATE TABLE Stv_Rash (
    Srh_Id @ID@,
    Zrh_Id INTEGER NOT NULL REFERENCES Zag_Rash ON DELETE CASCADE,
    Sit_Id INTEGER REFERENCES Sint_Treb ON DELETE SET NULL,
    Srv_Id INTEGER REFERENCES Stv_Rev ON DELETE SET NULL,
    Srh_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Srh_Kolicina DOUBLE PRECISION DEFAULT 0,
    Srh_Cena DOUBLE PRECISION DEFAULT 0,
    Srh_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Rash_Zrh ON Stv_Rash (Zrh_Id);
