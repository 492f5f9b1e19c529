-- @verzija 1
-- The articles of each firm.
CREATE TABLE Roba (
    Rob_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Grp_Id INTEGER REFERENCES Grupe_Roba,
    Grp_Id_Kategorija INTEGER REFERENCES Grupe_Roba,
    Jm_Id INTEGER REFERENCES Jedinice_Mere,
    Kon_Id INTEGER REFERENCES Konta,
    Pl_Id_Proizvodjac INTEGER REFERENCES Pravna_Lica,
    Fl_Id_Proizvodjac INTEGER REFERENCES Fizicka_Lica,
    Drz_Id_Porekla INTEGER REFERENCES Drzave,
    Rob_Sifra VARCHAR(20),
    Rob_Stara_Sifra VARCHAR(30),
    Rob_Sifra_Dob VARCHAR(30),
    Rob_NAZIV VARCHAR(250),
    Rob_Cena DOUBLE PRECISION DEFAULT 0,
    Rob_Planska_Cena DOUBLE PRECISION DEFAULT 0,
    Rob_Cena_Eur DOUBLE PRECISION DEFAULT 0,
    Rob_Minimalna_Cena DOUBLE PRECISION DEFAULT 0,
    Rob_Ima_Porez LOGICKI DEFAULT 0 NOT NULL,
    Rob_Porez_Na_Ruc LOGICKI DEFAULT 0 NOT NULL,
    Rob_Fiksan LOGICKI DEFAULT 0 NOT NULL,
    Rob_Bar_Kod VARCHAR(30),
    Rob_JKL_Oznaka VARCHAR(30),
    Rob_Hemijski_Naziv VARCHAR(250),
    Rob_Sirina DOUBLE PRECISION DEFAULT 0,
    Rob_Duzina DOUBLE PRECISION DEFAULT 0,
    Rob_Visina DOUBLE PRECISION DEFAULT 0,
    Rob_Masa DOUBLE PRECISION DEFAULT 0,
    Rob_Broj_Kesa_U_Setu INTEGER DEFAULT 1,
    Rob_Period INTEGER DEFAULT 0,
    Rob_Slika VARCHAR(255),
    Rob_Prikaz_Na_Kasi LOGICKI DEFAULT 0 NOT NULL,
    Rob_Aktivna LOGICKI DEFAULT 0 NOT NULL,
    Rob_Eko_Taksa LOGICKI DEFAULT 0 NOT NULL,
    Rob_Rabat DOUBLE PRECISION DEFAULT 0,
    Rob_Carinska_Stopa DOUBLE PRECISION DEFAULT 0,
    Rob_Napomena_OPO VARCHAR(500),
    Rob_Lek LOGICKI DEFAULT 0,
    Rob_Pozitivna_Lista LOGICKI DEFAULT 0
);
-- An article code is unique within its firm.
CREATE UNIQUE INDEX IX_Roba_Kom_Sifra ON Roba (Kom_Id, Rob_Sifra);
CREATE INDEX IX_Roba_Bar_Kod ON Roba (Rob_Bar_Kod);
CREATE INDEX IX_Roba_Stara_Sifra ON Roba (Rob_Stara_Sifra);
-- Extra barcodes of an article.
CREATE TABLE Bar_Kodovi (
    Bk_Id @ID@,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Bk_Kod VARCHAR(15)
);
CREATE INDEX IX_Bar_Kodovi_Kod ON Bar_Kodovi (Bk_Kod);
CREATE INDEX IX_Bar_Kodovi_Rob ON Bar_Kodovi (Rob_Id);
-- Serial numbers, lots and element descriptions of an article, and their movements on the
-- lines of the stock documents (document type and line id).
CREATE TABLE Serijski_Brojevi (
    Sb_Id @ID@,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Vn_Id INTEGER,
    Sb_Broj VARCHAR(20),
    Sb_Rok_Vazenja DATETIME,
    Sb_Broj_Certifikata VARCHAR(50),
    Sb_Datum_Certifikata DATETIME
);
CREATE INDEX IX_Serijski_Brojevi_Rob ON Serijski_Brojevi (Rob_Id);
CREATE TABLE Serijski_Brojevi_Promene (
    Sbp_Id @ID@,
    Sb_Id INTEGER NOT NULL REFERENCES Serijski_Brojevi,
    Dok_Id INTEGER REFERENCES Dokument,
    Sbp_Ident INTEGER,
    Sbp_Ulaz DOUBLE PRECISION DEFAULT 0,
    Sbp_Izlaz DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Serijski_Brojevi_Promene_Sb ON Serijski_Brojevi_Promene (Sb_Id);
CREATE INDEX IX_Serijski_Brojevi_Promene_Ident ON Serijski_Brojevi_Promene (Dok_Id, Sbp_Ident);
-- @verzija 2
-- Vehicle and engine types an invoice line may name.
CREATE TABLE Tipovi_Vozila (
    Tv_Id @ID@,
    Tv_Naziv VARCHAR(100)
);
CREATE TABLE Tipovi_Motora (
    Tm_Id @ID@,
    Tm_Naziv VARCHAR(100)
);
-- Cost plans of the organisational units by year, with the articles they plan for: the
-- articles register selects by presence in them, the orders read them.
CREATE TABLE Zag_Plan_Troskova (
    Zpt_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Oj_Id INTEGER REFERENCES Organizacione_Jedinice,
    Zpt_Godina INTEGER,
    Zpt_Naziv VARCHAR(100)
);
CREATE INDEX IX_Zag_Plan_Troskova_Oj ON Zag_Plan_Troskova (Oj_Id, Zpt_Godina);
CREATE TABLE Stv_Plan_Troskova (
    Spt_Id @ID@,
    Zpt_Id INTEGER NOT NULL REFERENCES Zag_Plan_Troskova ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Spt_Kolicina DOUBLE PRECISION DEFAULT 0,
    Spt_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stv_Plan_Troskova_Rob ON Stv_Plan_Troskova (Rob_Id);
CREATE INDEX IX_Stv_Plan_Troskova_Zpt ON Stv_Plan_Troskova (Zpt_Id);
-- @verzija 3
-- The change stamp of each group of tables a kept list reads (data/OznakaPromena.h): the
-- triggers that renew it are made with each connection.
CREATE TABLE Oznake_Promena (
    Opr_Grupa VARCHAR(30) NOT NULL PRIMARY KEY,
    Opr_Oznaka BIGINT NOT NULL
);
-- @verzija 4
-- An article found by its code in any firm (the look-ups on another firm's database): one seek.
CREATE INDEX IX_Roba_Sifra ON Roba (Rob_Sifra);
