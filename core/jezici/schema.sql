-- @verzija 1
-- The interface languages; Jezici also lists the languages of books.
CREATE TABLE Jezici (
    Jz_Id @ID@,
    Jz_Naziv VARCHAR(150),
    Jz_Oznaka VARCHAR(5)
);
-- The phrases as the program writes them, each text once, and at most one translation per
-- phrase and language.
CREATE TABLE Labele (
    Lbl_Id @ID@,
    Lbl_NAZIV VARCHAR(500) NOT NULL
);
CREATE UNIQUE INDEX Labele_Naziv ON Labele (Lbl_NAZIV);
CREATE TABLE Prevodi (
    Lbl_Id INTEGER NOT NULL REFERENCES Labele,
    Jz_Id INTEGER NOT NULL REFERENCES Jezici,
    Prev_Tekst VARCHAR(500)
);
CREATE UNIQUE INDEX Prevodi_Labela_Jezik ON Prevodi (Lbl_Id, Jz_Id);
CREATE INDEX Prevodi_Jezik ON Prevodi (Jz_Id);
INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES ('Srpski_Latinica', 'LAT');
INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES ('Srpski_Cirilica', 'CIR');
INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES ('Engleski', 'EN');
