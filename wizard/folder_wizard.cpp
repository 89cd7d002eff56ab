// Holds the folder library until its first source lands.
