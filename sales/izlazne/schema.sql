-- @verzija 1
-- Cash-discount rules of a firm, of one buyer or of one invoice, optionally narrowed to an
-- article group or an article. Scope ids not used by a rule are NULL.
CREATE TABLE Kassas_Konto (
    Ksk_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zir_Id INTEGER,
    Grp_Id INTEGER REFERENCES Grupe_Roba,
    Rob_Id INTEGER REFERENCES Roba,
    Ksk_Za_Valutu LOGICKI DEFAULT 0,
    Ksk_Rok_Od INTEGER DEFAULT 0,
    Ksk_Rok_Do INTEGER DEFAULT 0,
    Ksk_Procenat DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Kassas_Konto_Kom_Pl ON Kassas_Konto (Kom_Id, Pl_Id);
CREATE INDEX Kassas_Konto_Zir ON Kassas_Konto (Zir_Id);
-- @verzija 2
-- Outgoing invoices: the header (value-only entries of the invoice book have no stock
-- location), its lines, the lines' allotment to work orders and the payment
-- schedule. What hangs on an invoice goes with it: its lines (and their allotments) by
-- cascade; its revenue lines, cash-discount rules, schedule lines and journal rows by the
-- header class's delete, in one transaction.
CREATE TABLE Tipovi_Izlaznih_Racuna (
    Tir_Id @ID@,
    Tir_Oznaka VARCHAR(20),
    Tir_Naziv VARCHAR(100)
);
CREATE TABLE Zi_Rac (
    Zir_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Pj_Id_Kupca INTEGER REFERENCES Poslovne_Jedinice,
    Pj_Id_Komitenta INTEGER REFERENCES Poslovne_Jedinice,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Fl_Id_Akviziter INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Odgovorno_Lice INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Fakturisao INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Magacioner INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Vozac INTEGER REFERENCES Fizicka_Lica,
    Npl_Id INTEGER REFERENCES Nacin_Placanja,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni,
    Bank_Id_Posrednik INTEGER REFERENCES Pravna_Lica,
    Val_Id INTEGER REFERENCES Valute,
    Tir_Id INTEGER REFERENCES Tipovi_Izlaznih_Racuna,
    Zipr_Id INTEGER REFERENCES Zi_Pred,
    Zipor_Id INTEGER REFERENCES Zi_Por,
    Ugo_Id INTEGER REFERENCES Ugovori,
    Sr_Id INTEGER REFERENCES Status_Racuna,
    Por_Id INTEGER REFERENCES Porezi,
    Zir_Red_Br INTEGER,
    Zir_Br_Dok VARCHAR(30),
    Zir_Datum DATETIME,
    Zir_Valuta DATETIME,
    Zir_DPO DATETIME,
    Zir_BR_IZJ VARCHAR(50),
    Zir_Dat_Izj DATETIME,
    Zir_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zir_Porez DOUBLE PRECISION,
    Zir_Kurs DOUBLE PRECISION DEFAULT 0,
    Zir_Nacin_Isp VARCHAR(250),
    Zir_Mesto_Isp VARCHAR(250),
    Zir_OSNOV VARCHAR(250),
    Zir_OSOBA VARCHAR(250),
    Zir_Odgovorno_Lice VARCHAR(250),
    Zir_Napomena VARCHAR(4000),
    Zir_NAPOMENA_OPO VARCHAR(1000),
    Zir_Broj_Kontrolnika VARCHAR(50),
    Zir_Ima_Porez LOGICKI DEFAULT -1 NOT NULL,
    Zir_Ino LOGICKI DEFAULT 0 NOT NULL,
    Zir_Inostrani LOGICKI DEFAULT 0 NOT NULL,
    Zir_Poklon LOGICKI DEFAULT 0 NOT NULL,
    Zir_Zalog LOGICKI DEFAULT 0 NOT NULL,
    Zir_Reeksport LOGICKI DEFAULT 0 NOT NULL,
    Zir_Proknjizeno LOGICKI DEFAULT 0 NOT NULL,
    Zir_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zir_Storno LOGICKI DEFAULT 0 NOT NULL
);
-- The next ordinal and number of a series read the top of the firm's year here.
CREATE INDEX IX_Zi_Rac_Godina_Red_Br ON Zi_Rac (Kom_Id, @GODINA(Zir_Datum)@, Zir_Ino, Zir_Red_Br);
CREATE INDEX IX_Zi_Rac_Godina_Br_Dok ON Zi_Rac (Kom_Id, @GODINA(Zir_Datum)@, Zir_Ino, Zir_Br_Dok);
CREATE INDEX IX_Zi_Rac_Datum ON Zi_Rac (Kom_Id, Zir_Datum);
CREATE INDEX IX_Zi_Rac_Pl ON Zi_Rac (Pl_Id);
CREATE INDEX IX_Zi_Rac_Neproknjizeni ON Zi_Rac (Zir_Proknjizeno, Zlg_Id);
CREATE TABLE Si_Rac (
    Sir_Id @ID@,
    Zir_Id INTEGER NOT NULL REFERENCES Zi_Rac ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Znl_Id INTEGER REFERENCES Zag_Nal,
    Tv_Id INTEGER REFERENCES Tipovi_Vozila,
    Tm_Id INTEGER REFERENCES Tipovi_Motora,
    Sir_Red_Br INTEGER,
    Sir_Opis VARCHAR(1000),
    Sir_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sir_Cena DOUBLE PRECISION DEFAULT 0,
    Sir_Rabat DOUBLE PRECISION DEFAULT 0,
    Sir_Porez DOUBLE PRECISION DEFAULT 0,
    Sir_Vrednost DOUBLE PRECISION DEFAULT 0,
    Sir_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Sir_Poklon LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Si_Rac_Zir ON Si_Rac (Zir_Id, Sir_Red_Br);
CREATE INDEX IX_Si_Rac_Rob ON Si_Rac (Rob_Id);
CREATE TABLE Si_Rac_Nalozi (
    Sirn_Id @ID@,
    Sir_Id INTEGER NOT NULL REFERENCES Si_Rac ON DELETE CASCADE,
    Znl_Id INTEGER NOT NULL REFERENCES Zag_Nal,
    Sirn_Kolicina DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Si_Rac_Nalozi_Sir ON Si_Rac_Nalozi (Sir_Id);
CREATE INDEX IX_Si_Rac_Nalozi_Znl ON Si_Rac_Nalozi (Znl_Id);
-- Schedule lines of an invoice or of a pre-invoice (the other id 0 or NULL).
CREATE TABLE Vremenske_Odrednice_Placanja (
    Vop_Id @ID@,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Zipr_Id INTEGER REFERENCES Zi_Pred,
    Vop_Opis VARCHAR(150),
    Vop_Procenat DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Vop_Zir ON Vremenske_Odrednice_Placanja (Zir_Id);
CREATE INDEX IX_Vop_Zipr ON Vremenske_Odrednice_Placanja (Zipr_Id);
-- @verzija 3
-- The next ordinal and number of a series read the firm's year of the series from the index
-- alone.
CREATE INDEX IX_Zi_Rac_Serija_Datum ON Zi_Rac (Kom_Id, Zir_Ino, Zir_Datum, Zir_Red_Br, Zir_Br_Dok);
-- @verzija 4
-- The next document number of a series is the top of the firm's year of the series here.
CREATE INDEX IX_Zi_Rac_Godina_Vodeci_Broj ON Zi_Rac (Kom_Id, @GODINA(Zir_Datum)@, Zir_Ino, @VODECI_BROJ(Zir_Br_Dok)@);
-- @verzija 5
-- A positive ordinal is unique within the firm, the year of the invoice date and the series
-- (0 stands on every book entry of an opening balance). An invoice that already repeated an
-- ordinal keeps it: it is marked with its own id, every other invoice with 0.
ALTER TABLE Zi_Rac ADD COLUMN Zir_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Rac SET Zir_Red_Br_Ponovljen = Zir_Id WHERE Zir_Red_Br > 0 AND Zir_Id NOT IN (SELECT MIN(Zir_Id) FROM Zi_Rac WHERE Zir_Red_Br > 0 GROUP BY Kom_Id, @GODINA(Zir_Datum)@, Zir_Ino, Zir_Red_Br);
CREATE UNIQUE INDEX UX_Zi_Rac_Red_Br ON Zi_Rac (Kom_Id, @GODINA(Zir_Datum)@, Zir_Ino, Zir_Red_Br, Zir_Red_Br_Ponovljen) WHERE Zir_Red_Br > 0;
-- @verzija 6
-- The invoices of a pre-invoice (its chooser, its delete, the stock it holds back).
CREATE INDEX IX_Zi_Rac_Zipr ON Zi_Rac (Zipr_Id);
-- @verzija 7
-- A number is unique within the firm, the year of the invoice date, the series and the stock
-- location (numbers may count per location); a storno keeps its invoice's number, and book
-- entries without an ordinal (opening balances: "PS") are left out. An invoice that already
-- repeated a number keeps it: it is marked with its own id, every other invoice with 0.
ALTER TABLE Zi_Rac ADD COLUMN Zir_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zi_Rac SET Zir_Br_Dok_Ponovljen = Zir_Id WHERE Zir_Red_Br > 0 AND Zir_Storno = 0 AND Zir_Br_Dok IS NOT NULL AND Zir_Id NOT IN (SELECT MIN(Zir_Id) FROM Zi_Rac WHERE Zir_Red_Br > 0 AND Zir_Storno = 0 AND Zir_Br_Dok IS NOT NULL GROUP BY Kom_Id, @GODINA(Zir_Datum)@, Zir_Ino, COALESCE(Zlg_Id, 0), Zir_Br_Dok);
CREATE UNIQUE INDEX UX_Zi_Rac_Br_Dok ON Zi_Rac (Kom_Id, @GODINA(Zir_Datum)@, Zir_Ino, (COALESCE(Zlg_Id, 0)), Zir_Br_Dok, Zir_Br_Dok_Ponovljen) WHERE Zir_Red_Br > 0 AND Zir_Storno = 0 AND Zir_Br_Dok IS NOT NULL;
-- @verzija 8
-- The purchases and sales overview reads one partner's lines of a period: the partner as the
-- overview names it (0 for none).
CREATE INDEX IX_Zi_Rac_Partner_Datum ON Zi_Rac (Kom_Id, (COALESCE(Pl_Id, 0)), (COALESCE(Fl_Id, 0)), Zir_Datum);
-- @verzija 9
-- The register reads a window of a series' invoices in its order (the year of the date, the
-- ordinal) from a date on, and counts them, on this index alone.
CREATE INDEX IX_Zi_Rac_Serija_Godina_Red_Br ON Zi_Rac (Kom_Id, Zir_Ino, @GODINA(Zir_Datum)@, Zir_Red_Br, Zir_Datum);
