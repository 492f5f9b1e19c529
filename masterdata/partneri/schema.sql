-- @verzija 1
-- The partner tables as far as the firms, users and firm header read them.
CREATE TABLE Opstine (
    Ops_Id @ID@,
    Ops_Sifra VARCHAR(10),
    Ops_NAZIV VARCHAR(70)
);
CREATE TABLE Mesta (
    Mes_Id @ID@,
    MES_NAZIV VARCHAR(70),
    Mes_Postanski_Broj VARCHAR(15)
);
CREATE TABLE Pravna_Lica (
    Pl_Id @ID@,
    Pl_Sifra VARCHAR(5),
    Pl_Naziv VARCHAR(150),
    Pl_Adresa VARCHAR(150),
    Pl_Maticni_Broj VARCHAR(20),
    Pl_Registarski_Broj VARCHAR(20),
    Pl_PIB VARCHAR(50),
    Pl_PDV LOGICKI,
    Vpr_Id INTEGER REFERENCES Podvrste_Pravnih_Lica,
    Mes_Id INTEGER REFERENCES Mesta,
    Ops_Id INTEGER REFERENCES Opstine,
    Pl_Kontakt_Osoba VARCHAR(100),
    Pl_Datum_Registracije DATETIME,
    Pl_Broj_Registracije VARCHAR(30),
    Pl_Osnivacki_Ulog DOUBLE PRECISION,
    Pl_Reg_Br_Zdr_Os VARCHAR(30)
);
CREATE TABLE Poslovne_Jedinice (
    Pj_Id @ID@,
    Pl_Id INTEGER NOT NULL REFERENCES Pravna_Lica,
    Mes_Id INTEGER REFERENCES Mesta,
    Pj_Red_Br INTEGER,
    Pj_Naziv VARCHAR(250),
    Pj_Adresa VARCHAR(150)
);
CREATE INDEX Poslovne_Jedinice_Pl ON Poslovne_Jedinice (Pl_Id);
CREATE TABLE Fizicka_Lica (
    Fl_Id @ID@,
    FL_PREZIME VARCHAR(50),
    FL_IME VARCHAR(30),
    Fl_JMBG VARCHAR(13)
);
CREATE TABLE Vlasnici (
    VL_Id @ID@,
    Pl_Id INTEGER NOT NULL REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Vl_Red_Br INTEGER
);
CREATE INDEX Vlasnici_Pl ON Vlasnici (Pl_Id);
CREATE TABLE Organizacione_Jedinice (
    Oj_Id @ID@,
    Kom_Id INTEGER REFERENCES Komitenti,
    Oj_Sifra VARCHAR(40),
    Oj_Naziv VARCHAR(250),
    Oj_Oznaka VARCHAR(5)
);
-- The legal person of firm 1, named so that the first sign-in asks for the firm's data.
INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PDV, Vpr_Id) VALUES ('00001', 'Moja firma', 0, NULL);
-- @verzija 2
-- The full legal person, its kinds, subkinds, types and statuses, and the countries of places.
-- @tabela Drzave
ALTER TABLE Mesta ADD COLUMN Mes_Oznaka VARCHAR(10);
ALTER TABLE Mesta ADD COLUMN Mes_Sifra VARCHAR(10);
ALTER TABLE Mesta ADD COLUMN Drz_Id INTEGER REFERENCES Drzave;
-- Kinds; a kind with Vpl_Banka set is a kind of banks (the bank lists).
CREATE TABLE Vrste_Pravnih_Lica (
    Vpl_Id @ID@,
    Vpl_NAZIV VARCHAR(100),
    Vpl_Banka LOGICKI
);
CREATE TABLE Podvrste_Pravnih_Lica (
    Vpr_Id @ID@,
    Vpl_Id INTEGER REFERENCES Vrste_Pravnih_Lica,
    Vpr_NAZIV VARCHAR(100),
    Vpr_Oznaka VARCHAR(15)
);
CREATE INDEX Podvrste_Pravnih_Lica_Vpl ON Podvrste_Pravnih_Lica (Vpl_Id);
-- @tabela Tipovi_Pravnih_Lica
-- @tabela Statusi_Pravnih_Lica
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Stara_Sifra VARCHAR(100);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Naziv_Pun VARCHAR(300);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Ulica VARCHAR(100);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Kucni_Broj VARCHAR(10);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Sprat VARCHAR(5);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Broj_Stana VARCHAR(10);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Sifra_Delatnosti VARCHAR(15);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_PDV_Broj VARCHAR(20);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_EMail VARCHAR(100);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Web VARCHAR(255);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Napomena VARCHAR(500);
ALTER TABLE Pravna_Lica ADD COLUMN Vpl_Id INTEGER REFERENCES Vrste_Pravnih_Lica;
ALTER TABLE Pravna_Lica ADD COLUMN Tpl_Id INTEGER REFERENCES Tipovi_Pravnih_Lica;
ALTER TABLE Pravna_Lica ADD COLUMN Spl_Id INTEGER REFERENCES Statusi_Pravnih_Lica;
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Poslovni_Partner LOGICKI;
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Datum_Osnivanja DATETIME;
ALTER TABLE Pravna_Lica ADD COLUMN Kor_Id INTEGER REFERENCES Korisnici;
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Povezano_PL LOGICKI;
ALTER TABLE Pravna_Lica ADD COLUMN Adr_Id INTEGER;
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Rabat DOUBLE PRECISION;
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Swift VARCHAR(70);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Rok_Placanja INTEGER;
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Jana_Sifra VARCHAR(20);
ALTER TABLE Pravna_Lica ADD COLUMN Pl_Poc_Bar_Kod VARCHAR(20);
CREATE INDEX Pravna_Lica_PIB ON Pravna_Lica (Pl_PIB);
-- A partner code is unique over all partners (the table has no firm column).
CREATE UNIQUE INDEX Pravna_Lica_Sifra ON Pravna_Lica (Pl_Sifra);
CREATE INDEX Mesta_Drz ON Mesta (Drz_Id);
ALTER TABLE Poslovne_Jedinice ADD COLUMN Pj_Telefon VARCHAR(50);
ALTER TABLE Poslovne_Jedinice ADD COLUMN Pj_Kontakt_Osoba VARCHAR(150);
INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka, Drz_Pozivni_Broj, Drz_Maticna) VALUES ('Srbija', 'SRB', '381', 1);
-- @verzija 3
-- The partner kinds the cards and choosers know: kind 3 is the kind of banks (its bank mark
-- fills the bank chooser; the card asks for SWIFT for it). Only a database without kinds of
-- its own gets them, so the ids are 1 to 3.
INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV, Vpl_Banka)
SELECT column1, column2 FROM (VALUES ('Kupci', 0), ('Dobavljači', 0), ('Banke', -1)) AS v
WHERE NOT EXISTS (SELECT 1 FROM Vrste_Pravnih_Lica);
