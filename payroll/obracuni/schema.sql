-- @verzija 1
-- Payroll runs: one row per calculation of a firm's salaries for one month (the month stored as
-- its first day). The run types are a fixed list whose ids the calculation tests (1 the whole
-- month, 2 and 3 the first and second part by hours, 4 and 5 the first and second half), so the
-- ids are written here and no screen changes them.
CREATE TABLE Tipovi_Obracuna_Plata (
    Top_Id INTEGER PRIMARY KEY,
    Top_NAZIV VARCHAR(50),
    Top_Oznaka VARCHAR(10)
);
INSERT INTO Tipovi_Obracuna_Plata (Top_Id, Top_NAZIV, Top_Oznaka) VALUES (1, 'Ceo mesec', 'CM');
INSERT INTO Tipovi_Obracuna_Plata (Top_Id, Top_NAZIV, Top_Oznaka) VALUES (2, 'Prvi deo po časovima', 'I-Č');
INSERT INTO Tipovi_Obracuna_Plata (Top_Id, Top_NAZIV, Top_Oznaka) VALUES (3, 'Drugi deo po časovima', 'II-Č');
INSERT INTO Tipovi_Obracuna_Plata (Top_Id, Top_NAZIV, Top_Oznaka) VALUES (4, 'Prva polovina', 'I');
INSERT INTO Tipovi_Obracuna_Plata (Top_Id, Top_NAZIV, Top_Oznaka) VALUES (5, 'Druga polovina', 'II');
CREATE TABLE Obracuni_Plata (
    Op_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Top_Id INTEGER NOT NULL REFERENCES Tipovi_Obracuna_Plata,
    Op_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Op_Mesec DATETIME NOT NULL,
    Op_Datum DATETIME,
    Op_Datum_Isplate DATETIME,
    Op_Vrednost_Boda DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Vrednost_Neto_Boda DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Vrednost_Casa DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Neto_Osnovica DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Najmanja_Plata DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Prosecna_Plata_U_Privredi DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Prosecna_Plata_Ukupna DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_PFC DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Radnih_Dana INTEGER DEFAULT 0 NOT NULL,
    Op_Regres DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Topli_Obrok DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Topli_Obrok_Uracunat LOGICKI DEFAULT 0 NOT NULL,
    Op_Neoporezivi_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Op_Bez_Neta LOGICKI DEFAULT 0 NOT NULL,
    Op_Proknjizen_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Obracuni_Plata_Kom_Mesec ON Obracuni_Plata (Kom_Id, Op_Mesec);
-- A run's minimum wage per degree of professional qualification.
CREATE TABLE Najmanje_Zarade (
    Nz_Id @ID@,
    Op_Id INTEGER NOT NULL REFERENCES Obracuni_Plata,
    Sss_Id INTEGER NOT NULL REFERENCES Stepen_Skolske_Spreme,
    Nz_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Najmanje_Zarade_Op_Sss ON Najmanje_Zarade (Op_Id, Sss_Id);
-- A salary: one employment in one run, at most once.
CREATE TABLE Plate (
    Plt_Id @ID@,
    Op_Id INTEGER NOT NULL REFERENCES Obracuni_Plata,
    Rad_Id INTEGER NOT NULL REFERENCES Radi,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni ON DELETE SET NULL,
    Plt_Start DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Plt_Zvanje DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Plt_Uslovi DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Plt_Bruto_Osnovica DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Plt_Bruto_Sa_MR DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Plt_Prosecna_Vrednost_Casa DOUBLE PRECISION DEFAULT -1 NOT NULL,
    Plt_Proknjizeno LOGICKI DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Plate_Op_Rad ON Plate (Op_Id, Rad_Id);
CREATE INDEX IX_Plate_Rad ON Plate (Rad_Id);
-- A salary's value rows, one per scheme element.
CREATE TABLE Stavke_Plata (
    Splt_Id @ID@,
    Plt_Id INTEGER NOT NULL REFERENCES Plate,
    Sop_Id INTEGER NOT NULL REFERENCES Shema_Obracuna_Plata,
    Splt_Procenat DOUBLE PRECISION,
    Splt_Casova DOUBLE PRECISION,
    Splt_Bodova DOUBLE PRECISION,
    Splt_Dinara DOUBLE PRECISION
);
CREATE UNIQUE INDEX UX_Stavke_Plata_Plt_Sop ON Stavke_Plata (Plt_Id, Sop_Id);
CREATE INDEX IX_Stavke_Plata_Sop ON Stavke_Plata (Sop_Id);
-- @verzija 2
-- The firm's chamber contributions: a share of a salary element's run total (or that total
-- itself), paid to the row's account. The element and the share flag are kept in the database
-- only; a new row takes the total gross and the share.
CREATE TABLE Doprinosi (
    Dop_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Dop_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Dop_Naziv VARCHAR(100),
    Dop_Tekuci_Racun VARCHAR(30),
    Dop_Procenat DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Dop_Aktivan LOGICKI DEFAULT -1 NOT NULL,
    Dop_Element VARCHAR(70) DEFAULT 'UKUPNA_BRUTO_ZARADA' NOT NULL,
    Dop_Racunaj_Procenat LOGICKI DEFAULT -1 NOT NULL
);
CREATE INDEX IX_Doprinosi_Kom ON Doprinosi (Kom_Id, Dop_Red_Br);
-- @verzija 3
-- The run's booking elements under "OP": beside the five summary names, every element code of
-- the payroll scheme, each booked with its run total.
INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis)
SELECT d.Dok_Id, e.Naziv, e.Opis FROM Dokument d CROSS JOIN (
    SELECT 'UKUPNA_BRUTO_ZARADA' AS Naziv, 'Ukupna bruto zarada' AS Opis
    UNION ALL SELECT 'UKUPNA_NETO_ZARADA', 'Ukupna neto zarada'
    UNION ALL SELECT 'OSNOVICA_DOPRINOSI', 'Osnovica za doprinose'
    UNION ALL SELECT 'OSNOVICA_POREZ', 'Osnovica za porez'
    UNION ALL SELECT 'RADNIK_PIO', 'PIO na teret zaposlenog'
    UNION ALL SELECT 'RADNIK_ZDRAVSTVO', 'Zdravstvo na teret zaposlenog'
    UNION ALL SELECT 'RADNIK_NEZAPOSLENI', 'Nezaposlenost na teret zaposlenog'
    UNION ALL SELECT 'RADNIK_POREZ', 'Porez na zaradu'
    UNION ALL SELECT 'POSLODAVAC_PIO', 'PIO na teret poslodavca'
    UNION ALL SELECT 'POSLODAVAC_ZDRAVSTVO', 'Zdravstvo na teret poslodavca'
    UNION ALL SELECT 'POSLODAVAC_NEZAPOSLENI', 'Nezaposlenost na teret poslodavca'
    UNION ALL SELECT 'POSLODAVAC_IZDACI', 'Ostali izdaci poslodavca'
    UNION ALL SELECT 'BENEFICIRAN_RADNI_STAZ', 'Beneficirani radni staz'
    UNION ALL SELECT 'BOLOVANJE_PREKO_30', 'Bolovanje preko 30 dana'
    UNION ALL SELECT 'BOLOVANJE_PORODILJSKO', 'Porodiljsko bolovanje'
    UNION ALL SELECT 'MINULI_RAD', 'Minuli rad'
    UNION ALL SELECT 'UKUPNI_CASOVI', 'Ukupni casovi'
    UNION ALL SELECT 'DOBROVOLJNI_PIO', 'Dobrovoljno PIO'
    UNION ALL SELECT 'NEOPOREZIVI_IZNOS', 'Neoporezivi iznos'
    UNION ALL SELECT 'KREDITI', 'Krediti'
    UNION ALL SELECT 'OSTATAK', 'Ostatak za isplatu'
    UNION ALL SELECT 'PO_VREMENU', 'Rad po vremenu'
) e WHERE d.Dok_Oznaka = 'OP';
