-- @verzija 1
CREATE TABLE Klase (
    Kls_Id @ID@,
    Kls_Id_Roditelj INTEGER,
    Kls_Ime VARCHAR(50) NOT NULL,
    Kls_NAZIV VARCHAR(70),
    Kls_Tabela VARCHAR(50),
    Kls_Tip INTEGER
);
CREATE UNIQUE INDEX Klase_Ime ON Klase (Kls_Ime);
CREATE TABLE Tipovi_Svojstava (
    Ts_Id @ID@,
    Ts_Opis VARCHAR(50)
);
CREATE TABLE Svojstva (
    Svoj_Id @ID@,
    Kls_Id INTEGER NOT NULL REFERENCES Klase,
    Ts_Id INTEGER REFERENCES Tipovi_Svojstava,
    Svoj_Ime VARCHAR(50) NOT NULL,
    Svoj_Naziv VARCHAR(70),
    Svoj_Polje VARCHAR(50)
);
CREATE INDEX Svojstva_Klasa ON Svojstva (Kls_Id);
CREATE TABLE Svojstvo_Svojstvo (
    Ss_Id @ID@,
    Tv_Id INTEGER,
    Svoj_Id_Levo INTEGER NOT NULL REFERENCES Svojstva,
    Svoj_Id_Desno INTEGER NOT NULL REFERENCES Svojstva
);
CREATE TABLE Vrste_Prikaza (
    Vp_Id INTEGER PRIMARY KEY,
    Vp_Naziv VARCHAR(50) NOT NULL,
    Vp_Opis VARCHAR(150)
);
CREATE UNIQUE INDEX Vrste_Prikaza_Naziv ON Vrste_Prikaza (Vp_Naziv);
CREATE TABLE Prikazi (
    Pri_Id @ID@,
    Kls_Id INTEGER NOT NULL REFERENCES Klase,
    Vp_Id INTEGER NOT NULL REFERENCES Vrste_Prikaza,
    Pri_NAZIV VARCHAR(150),
    Pri_Opis VARCHAR(500),
    Pri_SQL VARCHAR(1000)
);
CREATE INDEX Prikazi_Klasa ON Prikazi (Kls_Id, Vp_Id);
CREATE TABLE Prikaz_Svojstva (
    Psv_Id @ID@,
    Svoj_Id INTEGER NOT NULL REFERENCES Svojstva,
    Vp_Id INTEGER NOT NULL REFERENCES Vrste_Prikaza,
    Pri_Id INTEGER REFERENCES Prikazi,
    Psv_Red_Br INTEGER,
    Psv_Labela VARCHAR(150),
    Psv_Sirina INTEGER,
    Psv_Zbirno LOGICKI,
    Psv_Grupisati LOGICKI,
    Psv_Aktivno LOGICKI
);
CREATE INDEX Prikaz_Svojstva_Prikaz ON Prikaz_Svojstva (Pri_Id, Svoj_Id);
CREATE TABLE Parametri_Klasa (
    Pkl_Id @ID@,
    Kls_Id INTEGER NOT NULL REFERENCES Klase,
    Kom_Id INTEGER REFERENCES Komitenti,
    Pkl_Naziv VARCHAR(50) NOT NULL,
    Pkl_Sadrzaj VARCHAR(500)
);
CREATE INDEX Parametri_Klasa_Klasa ON Parametri_Klasa (Kls_Id);
CREATE TABLE SQL_Za_Prikaz (
    Szp_Id @ID@,
    Kls_Id INTEGER NOT NULL REFERENCES Klase,
    Vp_Id INTEGER NOT NULL REFERENCES Vrste_Prikaza,
    Szp_SQL VARCHAR(1000)
);
CREATE UNIQUE INDEX SQL_Za_Prikaz_Klasa ON SQL_Za_Prikaz (Kls_Id, Vp_Id);
-- The view kinds the system relies on by id.
INSERT INTO Vrste_Prikaza (Vp_Id, Vp_Naziv, Vp_Opis) VALUES (1, 'Lista', 'Kolone liste i SQL pregleda');
INSERT INTO Vrste_Prikaza (Vp_Id, Vp_Naziv, Vp_Opis) VALUES (2, 'Objekat', 'SQL jednog objekta');
INSERT INTO Vrste_Prikaza (Vp_Id, Vp_Naziv, Vp_Opis) VALUES (4, 'Period', 'Kolone za koje se trazi period');
INSERT INTO Vrste_Prikaza (Vp_Id, Vp_Naziv, Vp_Opis) VALUES (5, 'Filter', 'Kolone sa poljem za filter');
INSERT INTO Vrste_Prikaza (Vp_Id, Vp_Naziv, Vp_Opis) VALUES (8, 'Izbor', 'SQL izbora');
INSERT INTO Tipovi_Svojstava (Ts_Opis) VALUES ('Tekst');
INSERT INTO Tipovi_Svojstava (Ts_Opis) VALUES ('Broj');
INSERT INTO Tipovi_Svojstava (Ts_Opis) VALUES ('Datum');
INSERT INTO Tipovi_Svojstava (Ts_Opis) VALUES ('Logicko');
-- The metadata describes itself: the database class of the classes, with its list, one-object
-- and chooser texts (the common SQL of both engines; list texts end in a WHERE clause).
INSERT INTO Klase (Kls_Id_Roditelj, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip)
    VALUES (0, 'Klase', 'Klase', 'Klase', 3);
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 1, 'SELECT Kls_Id, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip FROM Klase WHERE Kls_Id > 0'
    FROM Klase WHERE Kls_Ime = 'Klase';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 2, 'SELECT Kls_Id, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip FROM Klase'
    FROM Klase WHERE Kls_Ime = 'Klase';
INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL)
    SELECT Kls_Id, 8, 'SELECT Kls_Id, Kls_Ime, Kls_NAZIV FROM Klase WHERE Kls_Id > 0'
    FROM Klase WHERE Kls_Ime = 'Klase';
INSERT INTO Prikazi (Kls_Id, Vp_Id, Pri_NAZIV, Pri_Opis, Pri_SQL)
    SELECT Kls_Id, 1, 'Prikaz br. 1', '', '' FROM Klase WHERE Kls_Ime = 'Klase';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Kls_Ime', 'Ime', 'Kls_Ime' FROM Klase WHERE Kls_Ime = 'Klase';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Kls_NAZIV', 'Naziv', 'Kls_NAZIV' FROM Klase WHERE Kls_Ime = 'Klase';
INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje)
    SELECT Kls_Id, 1, 'Kls_Tabela', 'Tabela', 'Kls_Tabela' FROM Klase WHERE Kls_Ime = 'Klase';
INSERT INTO Prikaz_Svojstva (Svoj_Id, Vp_Id, Pri_Id, Psv_Red_Br, Psv_Labela, Psv_Sirina, Psv_Zbirno, Psv_Grupisati, Psv_Aktivno)
    SELECT s.Svoj_Id, 1, p.Pri_Id, s.Svoj_Id - m.Prvi + 1, s.Svoj_Naziv, 30, 0, 0, -1
    FROM Svojstva s
    JOIN Klase k ON k.Kls_Id = s.Kls_Id
    JOIN Prikazi p ON p.Kls_Id = k.Kls_Id AND p.Vp_Id = 1
    JOIN (SELECT Kls_Id, Min(Svoj_Id) AS Prvi FROM Svojstva GROUP BY Kls_Id) m ON m.Kls_Id = k.Kls_Id
    WHERE k.Kls_Ime = 'Klase';
