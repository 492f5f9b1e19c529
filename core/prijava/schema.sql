-- @verzija 1
-- Users. Kor_Lozinka holds an argon2id hash (never the password), Kor_Bar_Kod a salted argon2id hash of
-- the card code, so both are wider than the texts they stand for.
CREATE TABLE Korisnici (
    Kor_Id @ID@,
    Kor_Sifra VARCHAR(10),
    Kor_Prezime VARCHAR(50),
    Kor_Ime VARCHAR(30),
    Kor_Korisnicko_Ime VARCHAR(15),
    Kor_Lozinka VARCHAR(255),
    Kor_Bar_Kod VARCHAR(64),
    Kor_Aktivan LOGICKI,
    Fl_Id INTEGER REFERENCES Fizicka_Lica
);
CREATE UNIQUE INDEX Korisnici_Ime ON Korisnici (Kor_Korisnicko_Ime);
CREATE INDEX Korisnici_Bar_Kod ON Korisnici (Kor_Bar_Kod);
-- The key of the card-code hash: one per database, made when the database is created, so
-- every workstation finds a user by the card.
CREATE TABLE Korisnici_Kljuc (
    Kk_Id INTEGER PRIMARY KEY,
    Kk_Kljuc VARCHAR(64) NOT NULL
);
-- The sign-in log: one row per sign-in. Kom_Id is the firm signed in with;
-- Log_Odabran_Kom_Id the firm last chosen from this sign-in (s_Komitenti_Odabir).
CREATE TABLE Korisnici_Log (
    Log_Id @ID@,
    Kor_Id INTEGER NOT NULL REFERENCES Korisnici,
    Kom_Id INTEGER REFERENCES Komitenti,
    Log_Datum_Ulaza DATETIME,
    Log_Vreme_Ulaza DATETIME,
    Log_Datum_Izlaza DATETIME,
    Log_Vreme_Izlaza DATETIME,
    Log_Odabran_Kom_Id INTEGER REFERENCES Komitenti
);
CREATE TABLE Korisnici_OJ (
    Kor_Id INTEGER NOT NULL REFERENCES Korisnici,
    Oj_Id INTEGER NOT NULL REFERENCES Organizacione_Jedinice,
    PRIMARY KEY (Kor_Id, Oj_Id)
);
CREATE TABLE Korisnici_Uloge (
    Kor_Id INTEGER NOT NULL REFERENCES Korisnici,
    Ulo_Id INTEGER NOT NULL REFERENCES Uloge,
    PRIMARY KEY (Kor_Id, Ulo_Id)
);
-- Which actions are logged for which table (names as the writers pass them).
CREATE TABLE Tabele (
    Tab_Id @ID@,
    Tab_Naziv VARCHAR(150) NOT NULL,
    Tab_Opis VARCHAR(150),
    Tab_Dodaj LOGICKI,
    Tab_Izmeni LOGICKI,
    Tab_Brisi LOGICKI,
    Tab_Proknjizi LOGICKI
);
CREATE UNIQUE INDEX Tabele_Naziv ON Tabele (Tab_Naziv);
CREATE TABLE Tipovi_Korisnickih_Aktivnosti (
    Tka_Id INTEGER PRIMARY KEY,
    Tka_Naziv VARCHAR(50) NOT NULL
);
CREATE TABLE Korisnicke_Aktivnosti (
    Ka_Id @ID@,
    Kom_Id INTEGER REFERENCES Komitenti,
    Ka_Tabela VARCHAR(150),
    Tka_Id INTEGER REFERENCES Tipovi_Korisnickih_Aktivnosti,
    Kor_Id INTEGER REFERENCES Korisnici,
    Ka_Ident INTEGER,
    Ka_Napomena VARCHAR(150),
    Ka_Datum_Vreme DATETIME
);
CREATE INDEX Korisnicke_Aktivnosti_Vreme ON Korisnicke_Aktivnosti (Kom_Id, Ka_Datum_Vreme);
-- The first user: no password, so a new database signs straight in.
INSERT INTO Korisnici (Kor_Sifra, Kor_Prezime, Kor_Ime, Kor_Korisnicko_Ime, Kor_Lozinka, Kor_Bar_Kod, Kor_Aktivan, Fl_Id)
    VALUES ('01', 'Admin', 'Admin', 'Admin', NULL, NULL, -1, NULL);
INSERT INTO Tipovi_Korisnickih_Aktivnosti (Tka_Id, Tka_Naziv) VALUES (1, 'Unos');
INSERT INTO Tipovi_Korisnickih_Aktivnosti (Tka_Id, Tka_Naziv) VALUES (2, 'Izmena');
INSERT INTO Tipovi_Korisnickih_Aktivnosti (Tka_Id, Tka_Naziv) VALUES (3, 'Brisanje');
INSERT INTO Tipovi_Korisnickih_Aktivnosti (Tka_Id, Tka_Naziv) VALUES (5, 'Knjiženje');
-- @verzija 2
-- User names are unique without regard to letter case, as the sign-in compares them. Names of an
-- older database that differ only in case keep the first; the others get their id appended.
UPDATE Korisnici SET Kor_Korisnicko_Ime = SUBSTR(TRIM(Kor_Korisnicko_Ime), 1, 8) || '_' || CAST(Kor_Id AS VARCHAR(10))
    WHERE EXISTS (SELECT 1 FROM Korisnici k WHERE UPPER(TRIM(k.Kor_Korisnicko_Ime)) = UPPER(TRIM(Korisnici.Kor_Korisnicko_Ime)) AND k.Kor_Id < Korisnici.Kor_Id);
DROP INDEX Korisnici_Ime;
CREATE UNIQUE INDEX Korisnici_Ime ON Korisnici (UPPER(TRIM(Kor_Korisnicko_Ime)));
-- Failed sign-ins: the name as typed (never the password), the user it names when there is one,
-- and the time.
CREATE TABLE Korisnici_Neuspele_Prijave (
    Knp_Id @ID@,
    Knp_Korisnicko_Ime VARCHAR(50),
    Kor_Id INTEGER REFERENCES Korisnici ON DELETE SET NULL,
    Knp_Datum_Vreme DATETIME
);
-- @verzija 3
-- Who did what to one row: the logged actions by table and row.
CREATE INDEX Korisnicke_Aktivnosti_Red ON Korisnicke_Aktivnosti (Ka_Tabela, Ka_Ident);
