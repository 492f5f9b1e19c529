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
    Vpr_Id INTEGER,
    Mes_Id INTEGER,
    Ops_Id INTEGER,
    Pl_Kontakt_Osoba VARCHAR(100),
    Pl_Datum_Registracije DATETIME,
    Pl_Broj_Registracije VARCHAR(30),
    Pl_Osnivacki_Ulog DOUBLE PRECISION,
    Pl_Reg_Br_Zdr_Os VARCHAR(30)
);
CREATE TABLE Poslovne_Jedinice (
    Pj_Id @ID@,
    Pl_Id INTEGER NOT NULL,
    Mes_Id INTEGER,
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
    Pl_Id INTEGER NOT NULL,
    Fl_Id INTEGER,
    Vl_Red_Br INTEGER
);
CREATE INDEX Vlasnici_Pl ON Vlasnici (Pl_Id);
CREATE TABLE Organizacione_Jedinice (
    Oj_Id @ID@,
    Kom_Id INTEGER,
    Oj_Sifra VARCHAR(40),
    Oj_Naziv VARCHAR(250),
    Oj_Oznaka VARCHAR(5)
);
-- The legal person of firm 1, named so that the first sign-in asks for the firm's data.
INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PDV, Vpr_Id) VALUES ('00001', 'Moja firma', 0, 0);
