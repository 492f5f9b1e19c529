-- @verzija 1
-- Handovers of products from production into a stock location.
CREATE TABLE Zag_Pred (
    Zpr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Znl_Id INTEGER,
    Zpr_Red_Br INTEGER,
    Zpr_Br_Dok VARCHAR(20),
    Zpr_Datum DATETIME,
    Zpr_Napomena VARCHAR(250),
    Zpr_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zpr_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zpr_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Pred_Kom ON Zag_Pred (Kom_Id, Zpr_Datum);
CREATE INDEX IX_Zag_Pred_Znl ON Zag_Pred (Znl_Id);
CREATE TABLE Stv_Pred (
    Spr_Id @ID@,
    Zpr_Id INTEGER NOT NULL REFERENCES Zag_Pred ON DELETE CASCADE,
    Zs_Id INTEGER,
    Spr_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Spr_Kolicina DOUBLE PRECISION DEFAULT 0,
    Spr_Cena DOUBLE PRECISION DEFAULT 0,
    Spr_Skart DOUBLE PRECISION DEFAULT 0,
    Spr_Kolicina_Poruceno DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Pred_Zpr ON Stv_Pred (Zpr_Id);
-- Requisitions of material for production; a requisition made for a handover names it.
CREATE TABLE Zag_Treb (
    Ztr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Znl_Id INTEGER,
    Ztr_Red_Br INTEGER,
    Ztr_Br_Dok VARCHAR(20),
    Ztr_Datum DATETIME,
    Ztr_Napomena VARCHAR(250),
    Ztr_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Ztr_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Ztr_Storno LOGICKI DEFAULT 0 NOT NULL,
    Zpr_Id INTEGER REFERENCES Zag_Pred ON DELETE SET NULL
);
CREATE INDEX IX_Zag_Treb_Kom ON Zag_Treb (Kom_Id, Ztr_Datum);
CREATE INDEX IX_Zag_Treb_Znl ON Zag_Treb (Znl_Id);
CREATE INDEX IX_Zag_Treb_Zpr ON Zag_Treb (Zpr_Id);
CREATE TABLE Stv_Treb (
    Str_Id @ID@,
    Ztr_Id INTEGER NOT NULL REFERENCES Zag_Treb ON DELETE CASCADE,
    Str_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Str_Kolicina DOUBLE PRECISION DEFAULT 0,
    Str_Cena DOUBLE PRECISION DEFAULT 0,
    Str_Skart DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Treb_Ztr ON Stv_Treb (Ztr_Id);
-- Internal requisitions, optionally into use.
CREATE TABLE Zint_Treb (
    Zit_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zit_Red_Br INTEGER,
    Zit_Br_Dok VARCHAR(20),
    Zit_Datum DATETIME,
    Zit_Napomena VARCHAR(250),
    Zit_Na_Upotrebu LOGICKI DEFAULT 0 NOT NULL,
    Zit_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zit_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zit_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zint_Treb_Kom ON Zint_Treb (Kom_Id, Zit_Datum);
CREATE TABLE Sint_Treb (
    Sit_Id @ID@,
    Zit_Id INTEGER NOT NULL REFERENCES Zint_Treb ON DELETE CASCADE,
    Sit_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sit_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sit_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Sint_Treb_Zit ON Sint_Treb (Zit_Id);
-- Loans of goods to a debtor (a unit and a worker); the location is optional.
CREATE TABLE Zag_Rev (
    Zrv_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zrv_Red_Br INTEGER,
    Zrv_Br_Dok VARCHAR(20),
    Zrv_Datum DATETIME,
    Zrv_Napomena VARCHAR(250),
    Zrv_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zrv_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zrv_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Rev_Kom ON Zag_Rev (Kom_Id, Zrv_Datum);
CREATE TABLE Stv_Rev (
    Srv_Id @ID@,
    Zrv_Id INTEGER NOT NULL REFERENCES Zag_Rev ON DELETE CASCADE,
    Srv_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Srv_Kolicina DOUBLE PRECISION DEFAULT 0,
    Srv_Cena DOUBLE PRECISION DEFAULT 0,
    Srv_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Rev_Zrv ON Stv_Rev (Zrv_Id);
-- Discharges: each line takes back goods of one loan line.
CREATE TABLE Zag_Razduzenje (
    Zrz_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zrz_Red_Br INTEGER,
    Zrz_Br_Dok VARCHAR(20),
    Zrz_Datum DATETIME,
    Zrz_Napomena VARCHAR(250),
    Zrz_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zrz_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zrz_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Razduzenje_Kom ON Zag_Razduzenje (Kom_Id, Zrz_Datum);
CREATE TABLE Stv_Razduzenje (
    Srz_Id @ID@,
    Zrz_Id INTEGER NOT NULL REFERENCES Zag_Razduzenje ON DELETE CASCADE,
    Srz_Red_Br INTEGER,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Srv_Id INTEGER REFERENCES Stv_Rev,
    Srz_Kolicina DOUBLE PRECISION DEFAULT 0,
    Srz_Cena DOUBLE PRECISION DEFAULT 0,
    Srz_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Razduzenje_Zrz ON Stv_Razduzenje (Zrz_Id);
CREATE INDEX IX_Stv_Razduzenje_Srv ON Stv_Razduzenje (Srv_Id);
UPDATE Dokument SET Dok_Tabela = 'Zag_Razduzenje' WHERE Dok_Oznaka = 'RAZD' AND Dok_Tabela IS NULL;
