-- @verzija 1
-- Stock value corrections of one stock location (and warehouse): the header names the
-- document it was made for by type and id, none and 0 when made by hand.
CREATE TABLE Zag_Ispravka (
    Zispr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zispr_Red_Br INTEGER,
    Zispr_Br_Dok VARCHAR(20),
    Zispr_Datum DATETIME,
    Zispr_Napomena VARCHAR(250),
    Dok_Id INTEGER REFERENCES Dokument,
    Zispr_Ident INTEGER DEFAULT 0 NOT NULL,
    Zispr_Proknjizeno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Ispravka_Kom ON Zag_Ispravka (Kom_Id, Zispr_Red_Br);
CREATE INDEX IX_Zag_Ispravka_Osnov ON Zag_Ispravka (Dok_Id, Zispr_Ident);
CREATE TABLE Stv_Ispravka (
    Sispr_Id @ID@,
    Zispr_Id INTEGER NOT NULL REFERENCES Zag_Ispravka ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sispr_Red_Br INTEGER,
    Sispr_Kol_Ul DOUBLE PRECISION DEFAULT 0,
    Sispr_Kol_Izl DOUBLE PRECISION DEFAULT 0,
    Sispr_Pros_Cena DOUBLE PRECISION DEFAULT 0,
    Sispr_Vred_Ul DOUBLE PRECISION DEFAULT 0,
    Sispr_Vred_Izl DOUBLE PRECISION DEFAULT 0,
    Sispr_Prod_Vred_Ul DOUBLE PRECISION DEFAULT 0,
    Sispr_Prod_Vred_Izl DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Ispravka_Zispr ON Stv_Ispravka (Zispr_Id);
