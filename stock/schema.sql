-- @verzija 1
-- Stock locations: a warehouse, shop or consignment store of one firm.
CREATE TABLE Zag_Lag (
    Zlg_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Red_Br INTEGER,
    Zlg_Naziv VARCHAR(100),
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Mes_Id INTEGER REFERENCES Mesta,
    Zlg_Adresa VARCHAR(150),
    Zlg_Id_Diskont INTEGER REFERENCES Zag_Lag,
    Zlg_Prod_Cen LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Tudja_Roba LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Nas_Lager LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Veleprodaja LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Maloprodaja LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Diskont LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Komision LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Magacini LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Aktivan LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Finansijski LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Lokalni LOGICKI DEFAULT 0 NOT NULL,
    Zlg_Sistemski LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Lag_Kom_Id ON Zag_Lag (Kom_Id, Zlg_Red_Br);
-- @verzija 2
-- Stock positions: one article in one stock location, with its running totals.
CREATE TABLE Stv_Lag (
    Slg_Id @ID@,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Slg_Kol_Ul DOUBLE PRECISION DEFAULT 0,
    Slg_Kol_Izl DOUBLE PRECISION DEFAULT 0,
    Slg_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Slg_Prod_Cen DOUBLE PRECISION DEFAULT 0,
    Slg_Nab_Vred_Ul DOUBLE PRECISION DEFAULT 0,
    Slg_Nab_Vred_Izl DOUBLE PRECISION DEFAULT 0,
    Slg_Prod_Vred_Ul DOUBLE PRECISION DEFAULT 0,
    Slg_Prod_Vred_Izl DOUBLE PRECISION DEFAULT 0,
    Slg_Minimalna_Kolicina DOUBLE PRECISION DEFAULT 0,
    Slg_Maksimalna_Kolicina DOUBLE PRECISION DEFAULT 0,
    Slg_Optimalna_Kolicina DOUBLE PRECISION DEFAULT 0,
    Slg_Oznaka VARCHAR(50)
);
CREATE INDEX IX_Stv_Lag_Zlg_Rob ON Stv_Lag (Zlg_Id, Rob_Id);
CREATE INDEX IX_Stv_Lag_Rob ON Stv_Lag (Rob_Id);
-- The purchase value that a receipt of a negative quantity took out at the position's average
-- price, by the document it was posted with: its reversal puts back exactly that value.
CREATE TABLE Stv_Lag_Po_Proseku (
    Slpp_Id @ID@,
    Slg_Id INTEGER NOT NULL REFERENCES Stv_Lag ON DELETE CASCADE,
    Slpp_Dok VARCHAR(10) NOT NULL,
    Slpp_Ident INTEGER NOT NULL,
    Slpp_Kolicina DOUBLE PRECISION NOT NULL,
    Slpp_Vrednost DOUBLE PRECISION NOT NULL
);
CREATE INDEX IX_Stv_Lag_Po_Proseku ON Stv_Lag_Po_Proseku (Slg_Id, Slpp_Dok, Slpp_Ident);
-- @verzija 3
-- The stock check's own state. The positions written since the check last read them (a trigger
-- on Stv_Lag lists each), those that disagreed with their card when it read them, each
-- location's latest card year then, and the digest of the card it was read from.
CREATE TABLE Stv_Lag_Dodir (
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba ON DELETE CASCADE,
    PRIMARY KEY (Zlg_Id, Rob_Id)
);
CREATE TABLE Stv_Lag_Neslaganje (
    Slg_Id INTEGER NOT NULL PRIMARY KEY REFERENCES Stv_Lag ON DELETE CASCADE,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba ON DELETE CASCADE
);
CREATE INDEX IX_Stv_Lag_Neslaganje ON Stv_Lag_Neslaganje (Zlg_Id, Rob_Id);
CREATE TABLE Stv_Lag_Godina (
    Zlg_Id INTEGER NOT NULL PRIMARY KEY REFERENCES Zag_Lag ON DELETE CASCADE,
    Slgg_Godina INTEGER NOT NULL
);
CREATE TABLE Stv_Lag_Provera (
    Slgp_Otisak VARCHAR(40) NOT NULL
);
