-- @verzija 1
-- Consignment sign-offs: a report to the consignor of the consigned goods sold from a
-- consignment location. A sign-off posts nothing; its value is the sum of its items' values,
-- rewritten with every item change. Its items go with it.
CREATE TABLE Zuk_Odjava (
    Zuo_Id @ID@,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zuo_Red_Br INTEGER,
    Zuo_Br_Dok VARCHAR(30),
    Zuo_Dat_Dok DATETIME,
    Zuo_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zuo_Napomena VARCHAR(1000),
    Zuo_Rate LOGICKI DEFAULT 0 NOT NULL,
    Zuo_Proknjizeno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zuk_Odjava_Zlg ON Zuk_Odjava (Zlg_Id);
CREATE TABLE Suk_Odjava (
    Suo_Id @ID@,
    Zuo_Id INTEGER NOT NULL REFERENCES Zuk_Odjava ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sup_Id INTEGER REFERENCES Su_Pri,
    Suo_Red_Br INTEGER,
    Suo_Kolicina DOUBLE PRECISION DEFAULT 0,
    Suo_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Suo_Rabat DOUBLE PRECISION DEFAULT 0,
    Suo_Prod_Cen DOUBLE PRECISION DEFAULT 0,
    Suo_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Suk_Odjava_Zuo ON Suk_Odjava (Zuo_Id, Suo_Red_Br);
CREATE INDEX IX_Suk_Odjava_Rob ON Suk_Odjava (Rob_Id);
