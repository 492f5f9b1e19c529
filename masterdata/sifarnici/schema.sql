-- @verzija 1
-- Areas of a country and business activity codes (countries and legal-form statuses are the
-- partner schema's).
CREATE TABLE Podrucja (
    Pod_Id @ID@,
    Drz_Id INTEGER REFERENCES Drzave,
    Pod_Naziv VARCHAR(100),
    Pod_Oznaka VARCHAR(10)
);
CREATE TABLE Delatnosti (
    Del_Id @ID@,
    Del_Sifra VARCHAR(15),
    Del_Naziv VARCHAR(250)
);
CREATE UNIQUE INDEX Delatnosti_Sifra ON Delatnosti (Del_Sifra);
