-- @verzija 1
CREATE TABLE Komitenti (
    Kom_Id @ID@,
    Pl_Id INTEGER NOT NULL REFERENCES Pravna_Lica,
    Pj_Id INTEGER REFERENCES Poslovne_Jedinice,
    Kom_Sifra VARCHAR(5) NOT NULL,
    Kom_NAZIV VARCHAR(70) NOT NULL,
    Kom_Napomena VARCHAR(255),
    Kom_Maticna_Firma LOGICKI,
    Kom_Logo VARCHAR(250),
    Kom_Aktivan LOGICKI,
    Kom_Datum_Pocetka DATETIME,
    Kom_Default INTEGER,
    Kom_Path_Za_Slike VARCHAR(250)
);
CREATE TABLE Komitenti_Korisnici (
    Kk_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Kor_Id INTEGER NOT NULL REFERENCES Korisnici
);
CREATE UNIQUE INDEX Komitenti_Sifra ON Komitenti (Kom_Sifra);
CREATE UNIQUE INDEX Komitenti_Korisnici_Par ON Komitenti_Korisnici (Kom_Id, Kor_Id);
-- Firm 1 of a new database; its legal person is row 1 of Pravna_Lica. The first user may work in it.
INSERT INTO Komitenti (Pl_Id, Pj_Id, Kom_Sifra, Kom_NAZIV, Kom_Maticna_Firma, Kom_Aktivan, Kom_Default)
    VALUES (1, NULL, '00001', 'Moja firma', -1, -1, 1);
INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (1, 1);
