-- @verzija 1
-- The catalogue of processes: the main window's menu, the dispatcher's targets, the units of
-- access rights and the permission tokens. A top-level process has the parent 0.
CREATE TABLE Procesi (
    Proc_Id @ID@,
    Proc_Sistemsko_Ime VARCHAR(50),
    Proc_Naziv VARCHAR(70),
    Proc_Metod VARCHAR(100),
    Proc_Meni_Rbr INTEGER,
    Proc_ToolBar_Rbr INTEGER,
    Proc_Ikona VARCHAR(150),
    Kls_Id INTEGER REFERENCES Klase,
    Kls_Id_BUS INTEGER REFERENCES Klase,
    Kls_Id_Baza INTEGER REFERENCES Klase,
    Proc_Id_Roditelj INTEGER NOT NULL DEFAULT 0,
    Proc_Vidljiv_U_Meniju LOGICKI,
    Proc_CSharp LOGICKI,
    Proc_Ikona_Indeks INTEGER,
    Proc_Ikona_Sel_Indeks INTEGER
);
CREATE INDEX Procesi_Roditelj ON Procesi (Proc_Id_Roditelj);
CREATE INDEX Procesi_Klasa ON Procesi (Kls_Id);
-- A user's shortcuts, at most one per process.
CREATE TABLE Precice (
    Prc_Id @ID@,
    Proc_Id INTEGER NOT NULL REFERENCES Procesi,
    Kor_Id INTEGER NOT NULL REFERENCES Korisnici,
    Prc_Red_Br INTEGER
);
CREATE UNIQUE INDEX Precice_Proces_Korisnik ON Precice (Proc_Id, Kor_Id);
CREATE TABLE Uloge (
    Ulo_Id @ID@,
    Ulo_Sifra VARCHAR(2),
    Ulo_Naziv VARCHAR(50)
);
CREATE UNIQUE INDEX Uloge_Sifra ON Uloge (Ulo_Sifra);
-- Rights per process, of a role (Oj_Id 0) or of an organisational unit (Ulo_Id 0).
CREATE TABLE Prava_Pristupa (
    Pp_Id @ID@,
    Proc_Id INTEGER NOT NULL REFERENCES Procesi,
    Ulo_Id INTEGER NOT NULL DEFAULT 0,
    Oj_Id INTEGER NOT NULL DEFAULT 0,
    Pp_Lista LOGICKI,
    Pp_Dodaj LOGICKI,
    Pp_Izmeni LOGICKI,
    Pp_Brisi LOGICKI,
    Pp_Vidi LOGICKI,
    Pp_Stampa LOGICKI,
    Pp_Sort LOGICKI,
    Pp_Sel LOGICKI,
    Pp_Filter LOGICKI,
    Pp_Trazi LOGICKI
);
CREATE INDEX Prava_Pristupa_Proces ON Prava_Pristupa (Proc_Id);
CREATE INDEX Prava_Pristupa_Uloga ON Prava_Pristupa (Ulo_Id);
CREATE INDEX Prava_Pristupa_OJ ON Prava_Pristupa (Oj_Id);
-- The administrators' role holds every right the seeds add; "Admin" is in it.
INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('01', 'Administratori');
INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (1, 1);
