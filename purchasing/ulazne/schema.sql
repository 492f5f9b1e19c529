-- @verzija 1
-- Incoming invoices: goods invoices name a stock location and carry items; the cost and
-- service invoices of the incoming invoice book leave the location empty. The flags and the
-- payment method have defaults, since the book and the overviews read them as stored.
CREATE TABLE Zu_Rac (
    Zur_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Pj_Id_Dobavljaca INTEGER REFERENCES Poslovne_Jedinice,
    Pj_Id_Komitenta INTEGER REFERENCES Poslovne_Jedinice,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Znl_Id INTEGER REFERENCES Zag_Nal,
    Zupr_Id INTEGER,
    Tur_Id INTEGER REFERENCES Tipovi_Ulaznih_Racuna,
    Por_Id INTEGER REFERENCES Porezi,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Val_Id INTEGER REFERENCES Valute,
    Ugo_Id INTEGER REFERENCES Ugovori,
    Npl_Id INTEGER DEFAULT 1 REFERENCES Nacin_Placanja,
    Zur_Red_Br INTEGER,
    Zur_Br_Dok VARCHAR(50),
    Zur_Delovodni_Broj VARCHAR(50),
    Zur_Datum DATETIME,
    Zur_Datum_Prijema DATETIME,
    Zur_Valuta DATETIME,
    Zur_Datum_Knjizenja DATETIME,
    Zur_Datum_PDV DATETIME,
    Zur_Br_Izj VARCHAR(15),
    Zur_Dat_Izj DATETIME,
    Zur_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zur_Porez DOUBLE PRECISION DEFAULT 0,
    Zur_Rabat DOUBLE PRECISION DEFAULT 0,
    Zur_Zav_Tr DOUBLE PRECISION DEFAULT 0,
    Zur_Kurs DOUBLE PRECISION DEFAULT 0,
    Zur_Ino_Osnovica DOUBLE PRECISION DEFAULT 0,
    Zur_Napomena VARCHAR(250),
    Zur_Proknjizeno LOGICKI DEFAULT 0 NOT NULL,
    Zur_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zur_PDV LOGICKI DEFAULT 0 NOT NULL,
    Zur_Obracunat_PDV LOGICKI DEFAULT 0 NOT NULL,
    Zur_Ino LOGICKI DEFAULT 0 NOT NULL,
    Zur_Storno LOGICKI DEFAULT 0 NOT NULL,
    Zur_Reeksport LOGICKI DEFAULT 0 NOT NULL,
    Zur_Rbr_Kalk INTEGER DEFAULT 0
);
CREATE INDEX IX_Zu_Rac_Kom ON Zu_Rac (Kom_Id, Zur_Ino, Zur_Red_Br);
CREATE INDEX IX_Zu_Rac_Zlg ON Zu_Rac (Zlg_Id, Zur_Rbr_Kalk);
-- The items; they go with their invoice.
CREATE TABLE Su_Rac (
    Sur_Id @ID@,
    Zur_Id INTEGER NOT NULL REFERENCES Zu_Rac ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sur_Red_Br INTEGER,
    Sur_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sur_Nab_Cen DOUBLE PRECISION DEFAULT 0,
    Sur_Rabat DOUBLE PRECISION DEFAULT 0,
    Sur_Zav_Tr DOUBLE PRECISION DEFAULT 0,
    Sur_Neto_Cen DOUBLE PRECISION DEFAULT 0,
    Sur_Vrednost DOUBLE PRECISION DEFAULT 0,
    Sur_Prod_Cen DOUBLE PRECISION DEFAULT 0,
    Sur_Odbija_PDV LOGICKI DEFAULT -1 NOT NULL
);
CREATE INDEX IX_Su_Rac_Zur ON Su_Rac (Zur_Id, Sur_Red_Br);
CREATE INDEX IX_Su_Rac_Rob ON Su_Rac (Rob_Id);
-- The split of an invoice by cost type, goods type, unit and tax rate.
CREATE TABLE UR_Troskovi (
    Ut_Id @ID@,
    Zur_Id INTEGER NOT NULL REFERENCES Zu_Rac ON DELETE CASCADE,
    Tur_Id INTEGER REFERENCES Tipovi_Ulaznih_Racuna,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Por_Id INTEGER REFERENCES Porezi,
    Ut_Iznos DOUBLE PRECISION DEFAULT 0,
    Ut_Porez DOUBLE PRECISION DEFAULT 0,
    Zur_Id_Ino INTEGER REFERENCES Zu_Rac,
    Ut_Ino_Porez LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_UR_Troskovi_Zur ON UR_Troskovi (Zur_Id);
-- Dependent costs raising a goods invoice's purchase prices, each carried by another incoming
-- invoice or by none.
CREATE TABLE Zavisni_Troskovi (
    Zt_Id @ID@,
    Zur_Id INTEGER NOT NULL REFERENCES Zu_Rac ON DELETE CASCADE,
    Zur_Id_Trosak INTEGER REFERENCES Zu_Rac,
    Tur_Id INTEGER REFERENCES Tipovi_Ulaznih_Racuna,
    Zt_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Zavisni_Troskovi_Zur ON Zavisni_Troskovi (Zur_Id);
CREATE INDEX IX_Zavisni_Troskovi_Trosak ON Zavisni_Troskovi (Zur_Id_Trosak);
-- @verzija 2
-- The next calculation number of a location's year is the top of that year here.
CREATE INDEX IX_Zu_Rac_Zlg_Godina_Kalk ON Zu_Rac (Zlg_Id, @GODINA(Zur_Datum_Knjizenja)@, Zur_Rbr_Kalk);
-- @verzija 3
-- The entries that cover a pre-invoice, summed for every row of the pre-invoice book.
CREATE INDEX IX_Zu_Rac_Zupr ON Zu_Rac (Zupr_Id);
-- @verzija 4
-- The purchases and sales overview reads one partner's lines of a period: the partner as the
-- overview names it (0 for none).
CREATE INDEX IX_Zu_Rac_Partner_Datum ON Zu_Rac (Kom_Id, (COALESCE(Pl_Id, 0)), (COALESCE(Fl_Id, 0)), Zur_Datum);
