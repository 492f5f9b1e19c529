-- @verzija 1
-- Employee loans: group loans of a creditor, the loans a firm repays out of its employees'
-- salaries, and the instalment taken from a loan in a payroll run (at most one row per loan and
-- run). The payout modes are a fixed list whose ids the salary set-up tests (1 every run, 2 split
-- over the two runs of a month, 3 the first run only, 4 the second run only); the loan types are
-- read whole, as the users need them.
CREATE TABLE Nacini_Isplata_Kredita (
    Nik_Id INTEGER PRIMARY KEY,
    Nik_Naziv VARCHAR(50)
);
INSERT INTO Nacini_Isplata_Kredita (Nik_Id, Nik_Naziv) VALUES (1, 'Svaki obračun');
INSERT INTO Nacini_Isplata_Kredita (Nik_Id, Nik_Naziv) VALUES (2, 'Podeljeno na dva obračuna');
INSERT INTO Nacini_Isplata_Kredita (Nik_Id, Nik_Naziv) VALUES (3, 'Samo prvi obračun');
INSERT INTO Nacini_Isplata_Kredita (Nik_Id, Nik_Naziv) VALUES (4, 'Samo drugi obračun');
CREATE TABLE Vrste_Kredita (
    Vkr_Id @ID@,
    Vkr_Naziv VARCHAR(50)
);
INSERT INTO Vrste_Kredita (Vkr_Naziv) VALUES ('Gotovinski kredit');
INSERT INTO Vrste_Kredita (Vkr_Naziv) VALUES ('Potrošački kredit');
INSERT INTO Vrste_Kredita (Vkr_Naziv) VALUES ('Stambeni kredit');
INSERT INTO Vrste_Kredita (Vkr_Naziv) VALUES ('Ostali krediti');
CREATE TABLE Grupni_Krediti (
    Gkr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Gkr_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Gkr_Datum DATETIME,
    Gkr_Naziv VARCHAR(150),
    Gkr_Napomena VARCHAR(250)
);
CREATE INDEX IX_Grupni_Krediti_Kom_Pl ON Grupni_Krediti (Kom_Id, Pl_Id);
CREATE TABLE Krediti_Radnika (
    Kr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Kr_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Kr_Datum DATETIME,
    Kr_Partija VARCHAR(50),
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Tr_Id_Radnika INTEGER REFERENCES Tekuci_Racuni,
    Vkr_Id INTEGER REFERENCES Vrste_Kredita,
    Gkr_Id INTEGER REFERENCES Grupni_Krediti,
    Nik_Id INTEGER REFERENCES Nacini_Isplata_Kredita,
    Kr_Ukupan_Dug DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kr_Preostali_Dug DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kr_Ukupno_Meseci INTEGER DEFAULT 0 NOT NULL,
    Kr_Preostalo_Meseci INTEGER DEFAULT 0 NOT NULL,
    Kr_Prva_Rata DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kr_Ostale_Rate DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kr_Vazi_Od DATETIME,
    Kr_Aktivan LOGICKI DEFAULT -1 NOT NULL
);
CREATE INDEX IX_Krediti_Radnika_Kom_Fl ON Krediti_Radnika (Kom_Id, Fl_Id);
CREATE INDEX IX_Krediti_Radnika_Gkr ON Krediti_Radnika (Gkr_Id);
CREATE TABLE Uplate_Rata_Kredita (
    Urk_Id @ID@,
    Op_Id INTEGER NOT NULL REFERENCES Obracuni_Plata,
    Kr_Id INTEGER NOT NULL REFERENCES Krediti_Radnika,
    Urk_Iznos DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Uplate_Rata_Kredita_Op_Kr ON Uplate_Rata_Kredita (Op_Id, Kr_Id);
CREATE INDEX IX_Uplate_Rata_Kredita_Kr ON Uplate_Rata_Kredita (Kr_Id);
