-- @verzija 1
-- The book catalogue of the bookshop: a book's row is keyed by its article, and goes with it.
-- @tabela Knjizevna_Pisma
CREATE TABLE Knjige (
    Knj_Id INTEGER NOT NULL PRIMARY KEY REFERENCES Roba ON DELETE CASCADE,
    Kpis_Id INTEGER REFERENCES Knjizevna_Pisma,
    Jz_Id INTEGER REFERENCES Jezici,
    Opr_Id INTEGER REFERENCES Oprema,
    Pl_Id_Izdavac INTEGER REFERENCES Pravna_Lica,
    Fl_Id_Izdavac INTEGER REFERENCES Fizicka_Lica,
    Knj_Naziv VARCHAR(150),
    Knj_Autor VARCHAR(150),
    Knj_Godina INTEGER,
    Knj_ISBN VARCHAR(20),
    Knj_Datum_Promene DATETIME,
    Knj_Rabat DOUBLE PRECISION DEFAULT 0,
    Knj_Popust DOUBLE PRECISION DEFAULT 0,
    Knj_Broj_Strana INTEGER,
    Knj_Dimenzija INTEGER,
    Knj_Opis VARCHAR(3000),
    Knj_Web LOGICKI DEFAULT 0 NOT NULL,
    Knj_Lokacija VARCHAR(30),
    Knj_Internet_Cena DOUBLE PRECISION DEFAULT 0
);
-- Co-publishers of a book.
CREATE TABLE Izdavaci (
    Izd_Id @ID@,
    Knj_Id INTEGER NOT NULL REFERENCES Knjige ON DELETE CASCADE,
    Pl_Id INTEGER NOT NULL REFERENCES Pravna_Lica
);
CREATE INDEX IX_Izdavaci_Knj ON Izdavaci (Knj_Id);
