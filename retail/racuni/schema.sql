-- @verzija 1
-- Cash registers, catering tables and the statuses of retail invoices and daily takings.
CREATE TABLE Kase (
    Kas_Id @ID@,
    Kas_NAZIV VARCHAR(50)
);
CREATE TABLE Stolovi (
    Stol_Id @ID@,
    Stol_Oznaka VARCHAR(20),
    Stol_Naziv VARCHAR(50)
);
-- The program relies on the ids 1 to 5, so the seeds go into the new table in that order.
CREATE TABLE Statusi_MLP_Racuna (
    Smr_Id @ID@,
    Smr_Oznaka VARCHAR(10),
    Smr_Naziv VARCHAR(50)
);
INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES ('P', 'Redovna prodaja');
INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES ('R', 'Reprezentacija');
INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES ('V', 'Povraćaj robe');
INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES ('F', 'Fiskalni blok');
INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES ('S', 'Storno');
-- Retail invoices: the header, its lines and one payment row per payment method. The ordinal
-- is unique within the firm and the year of the invoice date.
CREATE TABLE Zim_Rac (
    Zim_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Kas_Id INTEGER REFERENCES Kase,
    Kor_Id INTEGER REFERENCES Korisnici,
    Paz_Id INTEGER,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Pj_Id_Komitenta INTEGER REFERENCES Poslovne_Jedinice,
    Pj_Id_Kupca INTEGER REFERENCES Poslovne_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Prodavac INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Vozac INTEGER REFERENCES Fizicka_Lica,
    Zuo_Id INTEGER,
    Zipor_Id INTEGER REFERENCES Zi_Por,
    Zipr_Id INTEGER REFERENCES Zi_Pred,
    Stol_Id INTEGER REFERENCES Stolovi,
    Vpk_Id INTEGER REFERENCES Vrste_Platnih_Kartica,
    Smr_Id INTEGER REFERENCES Statusi_MLP_Racuna,
    Zim_Red_Br INTEGER,
    Zim_Red_Br_KIF INTEGER,
    Zim_Br_Dok VARCHAR(30),
    Zim_Br_Fisk_Isecka VARCHAR(30),
    Zim_Datum DATETIME,
    Zim_Vreme DATETIME,
    Zim_Valuta DATETIME,
    Zim_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zim_Napomena VARCHAR(250),
    Zim_Odstampan LOGICKI DEFAULT 0 NOT NULL,
    Zim_Proknjizeno LOGICKI DEFAULT 0 NOT NULL,
    Zim_Oznaka_Vozila VARCHAR(30),
    Zim_Preneto LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zim_Rac_Datum ON Zim_Rac (Kom_Id, Zim_Datum);
CREATE INDEX IX_Zim_Rac_Godina_Red_Br ON Zim_Rac (Kom_Id, @GODINA(Zim_Datum)@, Zim_Red_Br);
CREATE UNIQUE INDEX UX_Zim_Rac_Red_Br ON Zim_Rac (Kom_Id, @GODINA(Zim_Datum)@, Zim_Red_Br) WHERE Zim_Red_Br > 0;
CREATE TABLE Sim_Rac (
    Sim_Id @ID@,
    Zim_Id INTEGER NOT NULL REFERENCES Zim_Rac ON DELETE CASCADE,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Zlg_Id_Vele INTEGER REFERENCES Zag_Lag,
    Mag_Id_Vele INTEGER REFERENCES Magacini,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sup_Id INTEGER REFERENCES Su_Pri,
    Por_Id INTEGER REFERENCES Porezi,
    Sim_Red_Br INTEGER,
    Sim_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sim_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Sim_Prod_Cen DOUBLE PRECISION DEFAULT 0,
    Sim_Popust DOUBLE PRECISION DEFAULT 0,
    Sim_Prod_Cen_Bez_Popusta DOUBLE PRECISION DEFAULT 0,
    Sim_Rabat DOUBLE PRECISION DEFAULT 0,
    Sim_Porez DOUBLE PRECISION DEFAULT 0,
    Sim_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Sim_Rac_Zim ON Sim_Rac (Zim_Id);
CREATE INDEX IX_Sim_Rac_Rob ON Sim_Rac (Rob_Id);
CREATE TABLE Zim_Rac_Placanja (
    Zrp_Id @ID@,
    Zim_Id INTEGER NOT NULL REFERENCES Zim_Rac ON DELETE CASCADE,
    Npl_Id INTEGER NOT NULL REFERENCES Nacin_Placanja,
    Zrp_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Zim_Rac_Placanja_Zim ON Zim_Rac_Placanja (Zim_Id);
-- The last selling price sent to each cash register for an article, and the day it was sent:
-- the price-change check of the cash register compares with it.
CREATE TABLE Kase_Poslate_Cene (
    Kpc_Id @ID@,
    Kas_Id INTEGER NOT NULL REFERENCES Kase ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba ON DELETE CASCADE,
    Kpc_Cena DOUBLE PRECISION DEFAULT 0,
    Kpc_Datum DATETIME
);
CREATE UNIQUE INDEX UX_Kase_Poslate_Cene ON Kase_Poslate_Cene (Kas_Id, Rob_Id);
-- @verzija 2
-- One partner's links are found from its retail invoices: the invoices by the partner, their
-- links by the invoice.
CREATE INDEX IX_Zim_Rac_Pl_Datum ON Zim_Rac (Pl_Id, Kom_Id, Zim_Datum);
CREATE INDEX IX_Uplate_Zim ON Uplate (Zim_Id);
-- @verzija 3
-- The purchases and sales overview reads one partner's lines of a period: the partner as the
-- overview names it (0 for none).
CREATE INDEX IX_Zim_Rac_Partner_Datum ON Zim_Rac (Kom_Id, (COALESCE(Pl_Id, 0)), (COALESCE(Fl_Id, 0)), Zim_Datum);
