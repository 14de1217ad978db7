"""The campaign levels that make the player laugh or play with words, read by make-levels: each
level's name and what its joke or wordplay is, as the player reads or does it (an Indonesian pun or
double meaning, a saying taken at its word, a joke line, a character or the phone that talks back).
A cute picture alone does not count. At least a quarter of the campaign's levels are listed here,
and every name listed is a campaign level."""

HUMOUR = {
    # Paket 1
    "Lompat di Kasur": "the bed jumped on, KASUR, spelt backwards is what it now is: RUSAK",
    "Mata Hari": "a rebus: an eye (mata) and a day (hari) make the sun, matahari",
    "Lelucon Ayah": "Dad's joke: the animals that are siblings are frogs, katak beradik (kakak beradik)",
    "Ibu Datang": "you fool Mother by switching apps, and she praises you for reading the teacher's messages",
    # Paket 2
    "Lawan Kata": "\"lawan kataku\" (fight my words) taken at its word: you punch the instruction's words",
    "Ponsel Malu": "the phone is shy of being looked at and wants to hide its face",
    "Ular Tangga": "the ladder you need is peeled off the ular tangga (snakes and ladders) board",
    "Tebak-tebakan": "a pun: the toy that always says yes is the yoyo (yo = iya)",
    # Paket 3
    "Lima Menit Lagi": "the sleepy you answers the alarm with \"lima menit lagi\" and the instruction scolds back",
    "Semut di TV": "\"TV-nya banyak semut\" is bad reception, not ants: no ant poison helps",
    "Jam Karet": "the friend who always comes two hours late keeps jam karet, rubber time",
    "Pesan Ayah": "Dad's four chatty lines hide his secret treat in their first letters: SATE",
    "Lampu Terakhir": "the last light to put out is your own phone, which yawns that it is sleepy too",
    # Paket 4
    "Kambing Ngambek": "the sulking goat shouts that it won't obey: \"Jangan pulang!\" sends it home",
    "Kue Panas": "the pie complains that it cannot cool while you stare at it",
    "Berjemur": "the phone is cold and wants to sunbathe",
    "Krik Krik": "Grandma's flat joke (the sea is salty because the fish sweat) and only the cricket answers",
    "Durian Runtuh": "a durian runtuh (windfall) taken at its word: a spiky fruit falling on you",
    "Tandur": "tandur is tanam mundur, planting backwards, taken at its word",
    "Padi Merunduk": "ilmu padi taken at its word: the proud stalk holding its head up is empty",
    "Gajah di Pelupuk Mata": "the saying taken at its word: the elephant right in front of your eyes is unseen",
    "Kambing Hitam": "the black goat complains that it always gets the blame (kambing hitam, the scapegoat)",
    # Paket 5
    "Naik Kelas": "naik kelas taken at its word: Budi climbs a ladder up to class 6",
    "Angkot": "you say \"Kiri, Bang!\" to stop the angkot though the school is on the right",
    "Tidak Hadir": "the teacher's joke: \"Yang absen, angkat tangan!\" and nobody absent can hear it",
    "Ketiduran": "the sleeper's Zzz is a thing you flick away, and he swears he wasn't asleep",
    "Nilai Rapor": "turn the 6 on the report upside down into a 9, and Mother is proud (\"don't copy this\")",
    "Jam Kosong": "the favourite lesson of every pupil is the free period, jam kosong",
    "PR Digigit Anjing": "the old excuse made real: the dog really is eating your homework",
    "Perpustakaan": "the librarian's SSSSTTT!!! is the loudest noise in the library",
    "Halaman PR": "halaman is a page and a yard: Mother wants the yard swept, not the book wiped",
    "Bolos": "the calculator word: 50708 upside down reads BOLOS (skipping school)",
    "Tulis Namamu": "\"tulis namamu\" taken at its word: you write NAMAMU",
    # Paket 6
    "Tahu Pintar": "a pun: the smartest side dish is tahu (knows)",
    "Mata Sapi": "a hen's fried egg is named after a cow's eye: telur mata sapi",
    "Bumbu Rahasia": "Mother's secret ingredient, sold at no market, is love (CINTA)",
    "Kocok Telur": "kocok is both to whisk and to shake: you whisk the eggs by shaking the phone",
    "Gas Melon": "gas melon is the green LPG tank, not the fruit",
    "Menu Sarapan": "what you can never eat at breakfast is dinner (makan malam)",
    # Paket 7
    "Melon Kundang": "a pun: the fruit disobedient to its mother is Melon Kundang (Malin Kundang)",
    "Ayam Jago Bertelur": "the seller's sign promises two eggs a morning from a rooster",
    "Kaki Lima": "a rebus taken at its word: five feet under the seller make a pedagang kaki lima",
    "Angkot Penuh": "the conductor's eternal \"Masih muat!\": shake the angkot and the passengers squeeze up",
    "Tukang Parkir": "the parking attendant appears from nowhere only once your scooter starts to leave",
    # Paket 8
    "Kacamata Nenek": "Grandma searches the house for the glasses sitting on her head",
    "Air Terjun": "a rebus: water (air) and a parachute jump (terjun) make a waterfall",
    "Bintang Laut": "bintang is every star: the starfish on the sand and the star on your coins",
    "Pantai Tersembunyi": "the beach hides across two words: \"balik utara\" holds KUTA",
    "Foto di Grup": "Grandma in the family group: \"Kok cuma dilihat, Cu?\", and a comment is too small for her to read",
    "Tangkuban Perahu": "the legend's name taken at its word: the phone lies face down and the boat is overturned",
    "Lewati Macet": "lewati is both to get past and the skip button: the skip button gets you past the jam",
}
