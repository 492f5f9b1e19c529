-- @verzija 1
-- Instalment plans: each row one instalment of exactly one owner (a customer order, a closing
-- note, a retail invoice or a loan). Closing notes and loans are kept by no folder yet, so their
-- columns carry no reference. A retail invoice's plan goes with the invoice.
CREATE TABLE Rate (
    Rata_Id @ID@,
    Zipor_Id INTEGER REFERENCES Zi_Por,
    Zklj_Id INTEGER,
    Zim_Id INTEGER REFERENCES Zim_Rac ON DELETE CASCADE,
    Kre_Id INTEGER,
    Rata_Red_Br INTEGER DEFAULT 0,
    Rata_Datum DATETIME,
    Rata_Iznos DOUBLE PRECISION DEFAULT 0,
    Rata_Iznos_U_Devizi DOUBLE PRECISION DEFAULT 0,
    Rata_Kamata DOUBLE PRECISION DEFAULT 0,
    Rata_Kamata_U_Devizi DOUBLE PRECISION DEFAULT 0,
    Rata_Napomena VARCHAR(150)
);
CREATE INDEX IX_Rate_Zipor ON Rate (Zipor_Id);
CREATE INDEX IX_Rate_Zklj ON Rate (Zklj_Id);
CREATE INDEX IX_Rate_Zim ON Rate (Zim_Id);
CREATE INDEX IX_Rate_Kre ON Rate (Kre_Id);
-- @verzija 2
-- The employees' code lists, shared by all firms (educational profiles, degrees of professional
-- qualification, employee statuses, beneficial-service classes), the firm's workplaces and the
-- employments. Every reference is a declared key; ids of 0 are stored as Null. Truth values are
-- never Null.
CREATE TABLE Beneficirani_Radni_Staz (
    Bs_Id @ID@,
    Bs_Naziv VARCHAR(70),
    Bs_Procenat DOUBLE PRECISION DEFAULT 0 NOT NULL
);
-- @tabela Skolske_Spreme
-- @tabela Stepen_Skolske_Spreme
-- @tabela Status_Radnika
-- @tabela Radna_Mesta
CREATE TABLE Radi (
    Rad_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Rm_Id INTEGER REFERENCES Radna_Mesta,
    Sr_Id INTEGER REFERENCES Status_Radnika,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni ON DELETE SET NULL,
    Ss_Id INTEGER REFERENCES Skolske_Spreme,
    Sss_Id INTEGER REFERENCES Stepen_Skolske_Spreme,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Pj_Id INTEGER REFERENCES Poslovne_Jedinice,
    Pl_Id_Prethodna_Firma INTEGER REFERENCES Pravna_Lica,
    Rad_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Rad_Od DATETIME,
    Rad_Do DATETIME,
    Rad_Startni_Osnov DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Radni_Staz INTEGER DEFAULT 0 NOT NULL,
    Rad_Radni_Staz_Dani INTEGER DEFAULT 0 NOT NULL,
    Rad_Dodatak_Na_Zvanje DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Dodatak_Za_Uslove DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Alimentacija_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Alimentacija_Procenat DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Opstinski_Samodoprinos LOGICKI DEFAULT 0 NOT NULL,
    Rad_Mesni_Samodoprinos LOGICKI DEFAULT 0 NOT NULL,
    Rad_Sindikalna_Clanarina DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Zivotno_Osiguranje DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Procenat_Invalidnosti DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_KUP_Mesecni_Ulog DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_KUP_Stanje DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Doprinosi_80 LOGICKI DEFAULT 0 NOT NULL,
    Rad_Doprinosi_100 LOGICKI DEFAULT 0 NOT NULL,
    Rad_Pripravnik_Do_30 LOGICKI DEFAULT 0 NOT NULL,
    Rad_Mladji_Od_30 LOGICKI DEFAULT 0 NOT NULL,
    Rad_Invalid LOGICKI DEFAULT 0 NOT NULL,
    Rad_Bez_Poreza LOGICKI DEFAULT 0 NOT NULL,
    Rad_Osnivac LOGICKI DEFAULT 0 NOT NULL,
    Rad_Prijavljeno_Sati INTEGER DEFAULT 8 NOT NULL,
    Rad_LKV LOGICKI DEFAULT 0 NOT NULL,
    Rad_Predefinisani_Broj_Sati INTEGER DEFAULT 0 NOT NULL,
    Rad_Sif_Kart VARCHAR(20),
    Rad_Radi_U_Vise_Firmi LOGICKI DEFAULT 0 NOT NULL,
    Rad_Procenat_Staza DOUBLE PRECISION DEFAULT 100 NOT NULL,
    Rad_Neto_Osnovica DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Bruto_Osnovica DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Rad_Datum_Prethodnog_Prestanka DATETIME,
    Rad_Odredjeno_Vreme LOGICKI DEFAULT 0 NOT NULL,
    Rad_LBR VARCHAR(30),
    Rad_Godisnji_Odmor INTEGER DEFAULT 0 NOT NULL,
    Rad_Osnov_Prestanka VARCHAR(150),
    Rad_Penzioner LOGICKI DEFAULT 0 NOT NULL,
    Rad_Priv_Pov_Poslovi LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Radi_Kom ON Radi (Kom_Id);
CREATE INDEX IX_Radi_Fl ON Radi (Fl_Id);
CREATE INDEX IX_Radi_Rm ON Radi (Rm_Id);
-- The eight degrees of professional qualification, by their marks I to VIII.
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('01', 'Nekvalifikovani radnik', 'I');
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('02', 'Polukvalifikovani radnik', 'II');
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('03', 'Kvalifikovani radnik', 'III');
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('04', 'Srednja stručna sprema', 'IV');
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('05', 'Visokokvalifikovani radnik', 'V');
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('06', 'Viša stručna sprema', 'VI');
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('07', 'Visoka stručna sprema', 'VII');
INSERT INTO Stepen_Skolske_Spreme (Sss_Sifra, Sss_Naziv, Sss_Oznaka) VALUES ('08', 'Doktor nauka', 'VIII');
-- The employee statuses.
INSERT INTO Status_Radnika (Sr_Sifra, Sr_Naziv) VALUES ('01', 'Zaposlen na neodređeno vreme');
INSERT INTO Status_Radnika (Sr_Sifra, Sr_Naziv) VALUES ('02', 'Zaposlen na određeno vreme');
INSERT INTO Status_Radnika (Sr_Sifra, Sr_Naziv) VALUES ('03', 'Pripravnik');
INSERT INTO Status_Radnika (Sr_Sifra, Sr_Naziv) VALUES ('04', 'Privremeni i povremeni poslovi');
INSERT INTO Status_Radnika (Sr_Sifra, Sr_Naziv) VALUES ('05', 'Dopunski rad');
INSERT INTO Status_Radnika (Sr_Sifra, Sr_Naziv) VALUES ('06', 'Penzioner');
-- The degrees and the beneficial-service classes as database classes for the generic chooser and
-- the metadata lists: their list, one-object and chooser texts, and the views of their names.
INSERT INTO Klase (Kls_Id_Roditelj, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip)
    VALUES (0, 'clsStepeniSkolskihSprema', 'Stepeni školskih sprema', 'Stepen_Skolske_Spreme', 3);
INSERT INTO Klase (Kls_Id_Roditelj, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip)
    VALUES (0, 'clsBeneficiraniRadniStaz', 'Beneficirani radni staž', 'Beneficirani_Radni_Staz', 3);
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 1, 'SELECT Sss_Id, Sss_Sifra, Sss_Naziv, Sss_Oznaka FROM Stepen_Skolske_Spreme WHERE Sss_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsStepeniSkolskihSprema';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 2, 'SELECT Sss_Id, Sss_Sifra, Sss_Naziv, Sss_Oznaka FROM Stepen_Skolske_Spreme'
    FROM Klase WHERE Kls_Ime = 'clsStepeniSkolskihSprema';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 8, 'SELECT Sss_Id, Sss_Oznaka, Sss_Naziv FROM Stepen_Skolske_Spreme WHERE Sss_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsStepeniSkolskihSprema';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 1, 'SELECT Bs_Id, Bs_Naziv, Bs_Procenat FROM Beneficirani_Radni_Staz WHERE Bs_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsBeneficiraniRadniStaz';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 2, 'SELECT Bs_Id, Bs_Naziv, Bs_Procenat FROM Beneficirani_Radni_Staz'
    FROM Klase WHERE Kls_Ime = 'clsBeneficiraniRadniStaz';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 8, 'SELECT Bs_Id, Bs_Naziv, Bs_Procenat FROM Beneficirani_Radni_Staz WHERE Bs_Id > 0'
    FROM Klase WHERE Kls_Ime = 'clsBeneficiraniRadniStaz';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Sss_Oznaka', 'Oznaka', 'Sss_Oznaka' FROM Klase WHERE Kls_Ime = 'clsStepeniSkolskihSprema';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Sss_Naziv', 'Naziv', 'Sss_Naziv' FROM Klase WHERE Kls_Ime = 'clsStepeniSkolskihSprema';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Bs_Naziv', 'Naziv', 'Bs_Naziv' FROM Klase WHERE Kls_Ime = 'clsBeneficiraniRadniStaz';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 2, 'Bs_Procenat', 'Procenat', 'Bs_Procenat' FROM Klase WHERE Kls_Ime = 'clsBeneficiraniRadniStaz';
INSERT INTO Prikazi (Kls_Id, Vp_Id, Pri_NAZIV, Pri_Opis, Pri_SQL)
    SELECT Kls_Id, 1, 'Prikaz br. 1', '', '' FROM Klase
    WHERE Kls_Ime IN ('clsStepeniSkolskihSprema', 'clsBeneficiraniRadniStaz');
INSERT INTO Prikazi (Kls_Id, Vp_Id, Pri_NAZIV, Pri_Opis, Pri_SQL)
    SELECT Kls_Id, 8, 'Prikaz br. 1', '', '' FROM Klase
    WHERE Kls_Ime IN ('clsStepeniSkolskihSprema', 'clsBeneficiraniRadniStaz');
INSERT INTO Prikaz_Svojstva (Svoj_Id, Vp_Id, Pri_Id, Psv_Red_Br, Psv_Labela, Psv_Sirina, Psv_Zbirno, Psv_Grupisati, Psv_Aktivno)
    SELECT s.Svoj_Id, 1, p.Pri_Id, s.Svoj_Id - m.Prvi + 1, s.Svoj_Naziv, 30, 0, 0, -1
    FROM Svojstva s
    JOIN Klase k ON k.Kls_Id = s.Kls_Id
    JOIN Prikazi p ON p.Kls_Id = k.Kls_Id
    JOIN (SELECT Kls_Id, Min(Svoj_Id) AS Prvi FROM Svojstva GROUP BY Kls_Id) m ON m.Kls_Id = k.Kls_Id
    WHERE k.Kls_Ime IN ('clsStepeniSkolskihSprema', 'clsBeneficiraniRadniStaz');
-- @verzija 3
-- The statutory figures of each month, one list for the whole database (no firm column); the
-- month is stored as its first day, at most one row a month.
CREATE TABLE Mesecni_Parametri_Obracuna_Zarada (
    Mpoz_Id @ID@,
    Mpoz_Mesec DATETIME NOT NULL,
    Mpoz_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Mpoz_Prosecna_Zarada_U_Republici DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Mpoz_Prosecna_Zarada_U_Privredi DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Mpoz_Broj_Radnih_Dana INTEGER DEFAULT 0 NOT NULL,
    Mpoz_Broj_Radnih_Sati INTEGER DEFAULT 0 NOT NULL,
    Mpoz_Minimalna_Vrednost_Casa DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Mpoz_Minimalna_Osnovica DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Mpoz_Neoporezivi_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Mpoz_Broj_Sati_Praznika INTEGER DEFAULT 0 NOT NULL,
    Mpoz_Neoporezivi_PIO DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Mesecni_Parametri_Mesec ON Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec);
-- The payroll scheme, shared by all firms: a top-level element at its order (Sop_Red_Br, its
-- Sop_Pod_Red_Br 0), one below it at its sub-order (its Sop_Red_Br 0). The calculation addresses
-- the cells (order, sub-order) seeded below; the forms, orders and postings the element codes.
-- Only the total gross carries a percent (100); the rates are typed by the users. The orders
-- whose values are typed on a salary (1 to 7, 11 and 13) are entered by hand.
CREATE TABLE Shema_Obracuna_Plata (
    Sop_Id @ID@,
    Sop_Id_Roditelj INTEGER DEFAULT 0 NOT NULL,
    Sop_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Sop_Pod_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Sop_Naziv VARCHAR(70),
    Sop_Element VARCHAR(70),
    Sop_Procenat DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Sop_Aktivan LOGICKI DEFAULT -1 NOT NULL,
    Sop_Unosi_Se LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Shema_Obracuna_Plata_Roditelj ON Shema_Obracuna_Plata (Sop_Id_Roditelj);
CREATE INDEX IX_Shema_Obracuna_Plata_Element ON Shema_Obracuna_Plata (Sop_Element);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 1, 0, 'Redovan rad', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Rad po vremenu', 'PO_VREMENU', 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 1;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Rad sa uvećanjem 1', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 1;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Rad sa uvećanjem 2', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 1;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 5, 'Procenat učinka', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 1;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 7, 'Časovi po vrednosti časa', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 1;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 2, 0, 'Dodaci', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Dodatak 1', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 2;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Dodatak 2', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 2;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Dodatak 3', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 2;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 3, 0, 'Prekovremeni rad', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 4, 0, 'Ostala primanja', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Minuli rad', 'MINULI_RAD', 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 4;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Topli obrok', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 4;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 4, 'Regres', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 4;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 5, 'Časovi bez toplog obroka', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 4;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 5, 0, 'Naknade', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Naknada po prosečnoj vrednosti časa', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 5;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Državni praznici', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 5;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Naknada sa procentom 1', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 5;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 4, 'Naknada sa procentom 2', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 5;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 6, 0, 'Rad po vrednosti časa', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 7, 0, 'Bolovanja', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Bolovanje do 30 dana', 'BOLOVANJE_DO_30', 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 7;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Bolovanje 100 %', 'BOLOVANJE_100', 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 7;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Časovi po procentu invalidnosti', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 7;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 4, 'Bolovanje preko 30 dana', 'BOLOVANJE_PREKO_30', 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 7;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 5, 'Porodiljsko bolovanje', 'BOLOVANJE_PORODILJSKO', 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 7;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 8, 0, 'Ukupna bruto zarada', 'UKUPNA_BRUTO_ZARADA', 100, -1, 0);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Osnovica za doprinose', 'OSNOVICA_DOPRINOSI', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 8;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Osnovica za porez', 'OSNOVICA_POREZ', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 8;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Neoporezivi iznos', 'NEOPOREZIVI_IZNOS', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 8;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 4, 'Dobrovoljno penzijsko osiguranje', 'DOBROVOLJNI_PIO', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 8;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 5, 'Neoporezivi iznos dobrovoljnog PIO', NULL, 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 8;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 9, 0, 'Doprinosi i porez na teret zaposlenog', NULL, 0, -1, 0);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'PIO - zaposleni', 'RADNIK_PIO', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 9;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Zdravstvo - zaposleni', 'RADNIK_ZDRAVSTVO', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 9;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Nezaposlenost - zaposleni', 'RADNIK_NEZAPOSLENI', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 9;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 4, 'Porez na zaradu', 'RADNIK_POREZ', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 9;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 5, 'Beneficirani radni staž', 'BENEFICIRAN_RADNI_STAZ', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 9;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 10, 0, 'Ukupna neto zarada', 'UKUPNA_NETO_ZARADA', 0, -1, 0);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 11, 0, 'Ostali časovi', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Časovi 1', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 11;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Časovi 2', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 11;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 12, 0, 'Ukupni časovi', 'UKUPNI_CASOVI', 0, -1, 0);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 13, 0, 'Obustave', NULL, 0, -1, -1);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'Obustava u iznosu', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Krediti', 'KREDITI', 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Opštinski samodoprinos', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 4, 'Mesni samodoprinos', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 5, 'Sindikalna članarina', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 6, 'Obustava 6', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 7, 'Obustava LKV', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 8, 'Životno osiguranje', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 9, 'Alimentacija', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 10, 'Obustava 10', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 11, 'Obustava 11', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 12, 'Obustava 12', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 13, 'Obustava 13', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 14, 'Obustava 14', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 15, 'Obustava 15', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 16, 'Obustava 16', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 17, 'Obustava 17', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 18, 'Obustava 18', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 19, 'Obustava 19', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 20, 'Obustava 20', NULL, 0, -1, -1 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 13;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 14, 0, 'Ostatak za isplatu', 'OSTATAK', 0, -1, 0);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) VALUES (0, 15, 0, 'Doprinosi na teret poslodavca', 'POSLODAVAC_IZDACI', 0, -1, 0);
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 1, 'PIO - poslodavac', 'POSLODAVAC_PIO', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 15;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 2, 'Zdravstvo - poslodavac', 'POSLODAVAC_ZDRAVSTVO', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 15;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 3, 'Nezaposlenost - poslodavac', 'POSLODAVAC_NEZAPOSLENI', 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 15;
INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, Sop_Pod_Red_Br, Sop_Naziv, Sop_Element, Sop_Procenat, Sop_Aktivan, Sop_Unosi_Se) SELECT Sop_Id, 0, 4, 'Četvrti doprinos poslodavca', NULL, 0, -1, 0 FROM Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 15;
