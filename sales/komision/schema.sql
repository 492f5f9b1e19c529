-- @verzija 1
-- The consignment book KR1: a header per consignor and consignment location (optionally one
-- goods receipt) and its lines of goods paid out and returned.
CREATE TABLE Zag_Kr1 (
    Zkr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Zup_Id INTEGER REFERENCES Zu_Pri,
    Zkr_Red_Br INTEGER,
    Zkr_Br_Dok VARCHAR(20),
    Zkr_Datum DATETIME,
    Zkr_Kepo_Red_Br INTEGER,
    Zkr_Napomena VARCHAR(250)
);
CREATE INDEX IX_Zag_Kr1_Kom_Datum ON Zag_Kr1 (Kom_Id, Zkr_Datum);
CREATE INDEX IX_Zag_Kr1_Zlg_Datum ON Zag_Kr1 (Zlg_Id, Zkr_Datum);
CREATE TABLE Stv_Kr1 (
    Skr_Id @ID@,
    Zkr_Id INTEGER NOT NULL REFERENCES Zag_Kr1 ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sup_Id INTEGER REFERENCES Su_Pri,
    Skr_Red_Br INTEGER,
    Skr_Datum_Isplate DATETIME,
    Skr_Isplacena_Kolicina DOUBLE PRECISION DEFAULT 0,
    Skr_Iznos_Isplate DOUBLE PRECISION DEFAULT 0,
    Skr_Datum_Povrata DATETIME,
    Skr_Kolicina_Povrata DOUBLE PRECISION DEFAULT 0,
    Skr_Prodajna_Vrednost_Povrata DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Kr1_Zkr ON Stv_Kr1 (Zkr_Id, Skr_Red_Br);
CREATE INDEX IX_Stv_Kr1_Rob ON Stv_Kr1 (Rob_Id);
