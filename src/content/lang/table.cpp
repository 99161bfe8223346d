// Every screen text of the game in its nine languages.
//
// To add a text: write it in Portuguese in the screen, then add a row here, in the section of its screen (or a new
// section), with the nine wordings in this order: Portuguese, English, Chinese, Hindi, Spanish, French, Arabic,
// Bengali, Russian. The Portuguese must match the screen's text exactly. Keep a translation about as long as the
// Portuguese, since the layout is made for it; names of places, people and brands stay as they are.

#include <span>

#include "content/lang/texts.h"
#include "content/screens/controls_text.h"

namespace content::lang {

namespace {

// The wordings are told apart only by position. Long ones are split into adjacent literals that
// the language joins into one string, so a comma lost between two wordings merges them and moves
// the later languages one place along. A {} must appear in each wording of its row, as in "Viajar
// para {}?". Rows may differ by letter case alone: "Loja de Armas" and "Loja de armas" are
// separate texts with their own translations. The long controls row takes its Portuguese from
// screens::kControlsText, so that text is changed there and its eight translations here.
const Row kRows[] = {
    // ---- main menu ----
    {"Jogar", "Play", "开始游戏", "खेलें", "Jugar", "Jouer", "العب", "খেলুন", "Играть"},
    {"Personagem", "Character", "角色", "किरदार", "Personaje", "Personnage", "الشخصية", "চরিত্র", "Персонаж"},
    {"Controles", "Controls", "操作", "नियंत्रण", "Controles", "Commandes", "التحكم", "নিয়ন্ত্রণ", "Управление"},
    {"Toque", "Touch", "触屏", "टच", "Táctil", "Tactile", "اللمس", "টাচ", "Сенсор"},
    {"Escolha o mapa", "Choose the map", "选择地图", "नक्शा चुनें", "Elige el mapa", "Choisissez la carte", "اختر الخريطة",
     "মানচিত্র বেছে নিন", "Выберите карту"},
    {"A orla, o centro e o morro", "The seafront, downtown and the hill", "海滨、市中心和山坡",
     "समुद्र तट, शहर का केंद्र और पहाड़ी", "El paseo marítimo, el centro y el cerro",
     "Le front de mer, le centre et la colline", "الكورنيش ووسط المدينة والتل", "সমুদ্রতীর, শহরের কেন্দ্র আর পাহাড়",
     "Набережная, центр и холм"},
    {"Uma vila tranquila no litoral", "A quiet village on the coast", "海边宁静的小村", "तट पर एक शांत गाँव",
     "Un pueblo tranquilo en la costa", "Un village tranquille sur la côte", "قرية هادئة على الساحل",
     "উপকূলে একটি শান্ত গ্রাম", "Тихая деревня на побережье"},
    {"Começar", "Start", "开始", "शुरू करें", "Empezar", "Commencer", "ابدأ", "শুরু করুন", "Начать"},
    {"Bem-vindo a Orla", "Welcome to Orla", "欢迎来到 Orla", "Orla में आपका स्वागत है", "Bienvenido a Orla",
     "Bienvenue à Orla", "مرحبًا بك في Orla", "Orla-তে স্বাগতম", "Добро пожаловать в Orla"},
    {"Explore a cidade a pé e ao volante. Ande com W A S D ou o analógico, olhe com o mouse ou o analógico "
     "direito, e pule, escale e corra pelos telhados.",
     "Explore the city on foot and behind the wheel. Walk with W A S D or the stick, look with the mouse or the "
     "right stick, and jump, climb and run across the rooftops.",
     "步行或驾车探索城市。用 W A S D 或摇杆行走，用鼠标或右摇杆环顾，在屋顶上跳跃、攀爬和奔跑。",
     "पैदल और गाड़ी से शहर घूमें। W A S D या स्टिक से चलें, माउस या दाएँ स्टिक से देखें, और छतों पर कूदें, चढ़ें और "
     "दौड़ें।",
     "Explora la ciudad a pie y al volante. Camina con W A S D o el joystick, mira con el ratón o el joystick "
     "derecho, y salta, trepa y corre por los tejados.",
     "Explorez la ville à pied et au volant. Marchez avec W A S D ou le joystick, regardez avec la souris ou le "
     "joystick droit, et sautez, grimpez et courez sur les toits.",
     "استكشف المدينة سيرًا وخلف المقود. امشِ بـ W A S D أو العصا، وانظر بالفأرة أو العصا اليمنى، واقفز وتسلق واركض "
     "فوق الأسطح.",
     "হেঁটে আর গাড়ি চালিয়ে শহর ঘুরে দেখুন। W A S D বা স্টিক দিয়ে হাঁটুন, মাউস বা ডান স্টিক দিয়ে দেখুন, আর ছাদে "
     "লাফান, চড়ুন ও দৌড়ান।",
     "Исследуйте город пешком и за рулём. Ходите на W A S D или стиком, смотрите мышью или правым стиком, прыгайте, "
     "лазайте и бегайте по крышам."},
    {"Fome e sede caem com o tempo: compre comida e bebida nas barracas. Se cair, o hospital cuida de você por "
     "500.",
     "Hunger and thirst grow with time: buy food and drinks at the stalls. If you go down, the hospital patches "
     "you up for 500.",
     "饥饿和口渴会随时间增加：到小摊买吃的喝的。倒下后，医院会花 500 为你治疗。",
     "समय के साथ भूख और प्यास बढ़ती है: ठेलों से खाना और पेय खरीदें। गिर गए तो अस्पताल 500 में इलाज करेगा।",
     "El hambre y la sed crecen con el tiempo: compra comida y bebida en los puestos. Si caes, el hospital te "
     "cura por 500.",
     "La faim et la soif montent avec le temps : achetez à manger et à boire aux stands. Si vous tombez, "
     "l'hôpital vous soigne pour 500.",
     "يزداد الجوع والعطش مع الوقت: اشترِ الطعام والشراب من الأكشاك. إذا سقطت، يعالجك المستشفى مقابل 500.",
     "সময়ের সাথে খিদে আর তেষ্টা বাড়ে: দোকান থেকে খাবার ও পানীয় কিনুন। পড়ে গেলে হাসপাতাল 500-তে চিকিৎসা করবে।",
     "Голод и жажда растут со временем: покупайте еду и напитки в киосках. Если упадёте, больница вылечит вас за "
     "500."},
    {"Entendi", "Got it", "知道了", "समझ गया", "Entendido", "Compris", "فهمت", "বুঝেছি", "Понятно"},
    {"Configurações restauradas", "Settings restored", "设置已恢复", "सेटिंग्स बहाल हुईं", "Ajustes restaurados",
     "Paramètres restaurés", "تمت استعادة الإعدادات", "সেটিংস পুনরুদ্ধার হয়েছে", "Настройки восстановлены"},
    {"As configurações salvas estavam danificadas. O arquivo antigo foi guardado ao lado e o jogo voltou ao "
     "padrão.",
     "The saved settings were damaged. The old file was kept beside the new one and the game went back to its "
     "defaults.",
     "保存的设置已损坏。旧文件已另行保存，游戏已恢复默认设置。",
     "सहेजी गई सेटिंग्स खराब थीं। पुरानी फ़ाइल अलग रख दी गई और खेल डिफ़ॉल्ट पर लौट आया।",
     "Los ajustes guardados estaban dañados. El archivo antiguo se guardó aparte y el juego volvió a los valores "
     "por defecto.",
     "Les paramètres enregistrés étaient endommagés. L'ancien fichier a été mis de côté et le jeu est revenu aux "
     "valeurs par défaut.",
     "كانت الإعدادات المحفوظة تالفة. حُفظ الملف القديم جانبًا وعادت اللعبة إلى الإعدادات الافتراضية.",
     "সংরক্ষিত সেটিংস নষ্ট ছিল। পুরোনো ফাইল আলাদা রাখা হয়েছে এবং খেলা ডিফল্টে ফিরে গেছে।",
     "Сохранённые настройки были повреждены. Старый файл отложен в сторону, и игра вернулась к настройкам по "
     "умолчанию."},
    {"OK", "OK", "确定", "ठीक है", "Aceptar", "OK", "حسنًا", "ঠিক আছে", "ОК"},

    // ---- settings ----
    {"Gráficos", "Graphics", "画面", "ग्राफ़िक्स", "Gráficos", "Graphismes", "الرسومات", "গ্রাফিক্স", "Графика"},
    {"Idioma", "Language", "语言", "भाषा", "Idioma", "Langue", "اللغة", "ভাষা", "Язык"},
    {"Qualidade", "Quality", "画质", "गुणवत्ता", "Calidad", "Qualité", "الجودة", "মান", "Качество"},
    {"Mínima", "Lowest", "最低", "न्यूनतम", "Mínima", "Minimale", "الأدنى", "সর্বনিম্ন", "Минимум"},
    {"Baixa", "Low", "低", "कम", "Baja", "Basse", "منخفضة", "কম", "Низкое"},
    {"Média", "Medium", "中", "मध्यम", "Media", "Moyenne", "متوسطة", "মাঝারি", "Среднее"},
    {"Alta", "High", "高", "उच्च", "Alta", "Haute", "عالية", "উচ্চ", "Высокое"},
    {"Muito alta", "Very high", "很高", "बहुत उच्च", "Muy alta", "Très haute", "عالية جدًا", "খুব উচ্চ", "Очень высокое"},
    {"Máxima", "Highest", "最高", "अधिकतम", "Máxima", "Maximale", "القصوى", "সর্বোচ্চ", "Максимум"},
    {"Sombras", "Shadows", "阴影", "छायाएँ", "Sombras", "Ombres", "الظلال", "ছায়া", "Тени"},
    {"Sem sombras", "No shadows", "无阴影", "कोई छाया नहीं", "Sin sombras", "Aucune", "بلا ظلال", "ছায়া নেই",
     "Без теней"},
    {"Só nítidas", "Sharp only", "仅硬阴影", "केवल तीखी", "Solo nítidas", "Nettes seules", "الحادة فقط", "শুধু তীক্ষ্ণ",
     "Только чёткие"},
    {"Todas", "All", "全部", "सभी", "Todas", "Toutes", "الكل", "সব", "Все"},
    {"Filtro anisotrópico", "Anisotropic filtering", "各向异性过滤", "एनिसोट्रॉपिक फ़िल्टर", "Filtro anisotrópico",
     "Filtrage anisotrope", "الترشيح متباين الخواص", "অ্যানিসোট্রপিক ফিল্টার", "Анизотропная фильтрация"},
    {"Desligado", "Off", "关", "बंद", "Desactivado", "Désactivé", "متوقف", "বন্ধ", "Выкл."},
    {"Ligado", "On", "开", "चालू", "Activado", "Activé", "مفعّل", "চালু", "Вкл."},
    {"Sempre ligado", "Always on", "始终开启", "हमेशा चालू", "Siempre activo", "Toujours actif", "مفعّل دائمًا",
     "সবসময় চালু", "Всегда вкл."},
    {"Antisserrilhado", "Anti-aliasing", "抗锯齿", "एंटी-एलियासिंग", "Antialiasing", "Anticrénelage", "تنعيم الحواف",
     "অ্যান্টি-অ্যালিয়াসিং", "Сглаживание"},
    {"Resolução", "Resolution", "分辨率", "रिज़ॉल्यूशन", "Resolución", "Résolution", "الدقة", "রেজোলিউশন", "Разрешение"},
    {"Total", "Full", "完整", "पूर्ण", "Completa", "Pleine", "كاملة", "পূর্ণ", "Полное"},
    {"Sensibilidade da câmera", "Camera sensitivity", "镜头灵敏度", "कैमरा संवेदनशीलता", "Sensibilidad de cámara",
     "Sensibilité caméra", "حساسية الكاميرا", "ক্যামেরার সংবেদনশীলতা", "Чувствительность камеры"},
    {"Distância de visão", "View distance", "视距", "देखने की दूरी", "Distancia de visión", "Distance de vue",
     "مدى الرؤية", "দেখার দূরত্ব", "Дальность обзора"},
    // ---- character choice ----
    {"PERSONAGENS", "CHARACTERS", "角色", "किरदार", "PERSONAJES", "PERSONNAGES", "الشخصيات", "চরিত্র", "ПЕРСОНАЖИ"},
    {"VER ANÚNCIO", "WATCH AD", "看广告", "विज्ञापन देखें", "VER ANUNCIO", "VOIR LA PUB", "شاهد إعلانًا", "বিজ্ঞাপন দেখুন",
     "СМОТРЕТЬ РЕКЛАМУ"},
    {"CURTIR A PAGINA PARA LIBERAR", "LIKE THE PAGE TO UNLOCK", "点赞主页即可解锁", "अनलॉक के लिए पेज लाइक करें",
     "DALE ME GUSTA PARA DESBLOQUEAR", "AIMEZ LA PAGE POUR DÉBLOQUER", "أعجب بالصفحة لفتحها", "আনলক করতে পেজে লাইক দিন",
     "ЛАЙКНИТЕ СТРАНИЦУ, ЧТОБЫ ОТКРЫТЬ"},
    // ---- intro ----
    {"Uma cidade à beira-mar", "A town by the sea", "海边小城", "समुद्र किनारे एक शहर", "Una ciudad junto al mar",
     "Une ville au bord de la mer", "مدينة على شاطئ البحر", "সমুদ্রের ধারে এক শহর", "Город у моря"},
    // ---- apartments for sale ----
    {"Sua primeira casa: quarto, sala e cozinha a duas quadras da praia.",
     "Your first home: bedroom, living room and kitchen two blocks from the beach.",
     "你的第一个家：卧室、客厅和厨房，离海滩两个街区。", "आपका पहला घर: बेडरूम, बैठक और रसोई, समुद्र तट से दो ब्लॉक दूर।",
     "Tu primera casa: dormitorio, sala y cocina a dos cuadras de la playa.",
     "Votre premier logement : chambre, salon et cuisine à deux rues de la plage.",
     "منزلك الأول: غرفة نوم وصالة ومطبخ على بعد شارعين من الشاطئ.",
     "আপনার প্রথম বাড়ি: শোবার ঘর, বসার ঘর আর রান্নাঘর, সৈকত থেকে দুই ব্লক দূরে।",
     "Ваш первый дом: спальня, гостиная и кухня в двух кварталах от пляжа."},
    {"Apartamento com vista para a praça da vila, mobiliado, pronto para morar.",
     "A flat overlooking the village square, furnished and ready to move into.",
     "俯瞰村庄广场的公寓，家具齐全，拎包入住。", "गाँव के चौक की ओर खुलता फ़र्निश्ड अपार्टमेंट, रहने के लिए तैयार।",
     "Apartamento con vista a la plaza del pueblo, amueblado y listo para vivir.",
     "Appartement avec vue sur la place du village, meublé, prêt à habiter.",
     "شقة مطلة على ساحة القرية، مفروشة وجاهزة للسكن.", "গ্রামের চত্বরের দিকে মুখ করা সাজানো অ্যাপার্টমেন্ট, থাকার জন্য তৈরি।",
     "Квартира с видом на деревенскую площадь, с мебелью, можно въезжать."},
    {"O melhor endereço da orla: sala ampla, cozinha completa e vista para o mar.",
     "The best address on the seafront: a wide living room, a full kitchen and a sea view.",
     "海滨最好的地段：宽敞客厅、设施齐全的厨房和海景。", "समुद्र तट का सबसे अच्छा पता: बड़ी बैठक, पूरी रसोई और समुद्र का नज़ारा।",
     "La mejor dirección del paseo marítimo: salón amplio, cocina completa y vista al mar.",
     "La meilleure adresse du front de mer : grand salon, cuisine équipée et vue sur la mer.",
     "أفضل عنوان على الكورنيش: صالة واسعة ومطبخ كامل وإطلالة على البحر.",
     "সমুদ্রতীরের সেরা ঠিকানা: বড় বসার ঘর, পুরো রান্নাঘর আর সমুদ্রের দৃশ্য।",
     "Лучший адрес на набережной: просторная гостиная, полная кухня и вид на море."},
    // ---- accessory shop ----
    {"Acessórios", "Accessories", "配饰", "एक्सेसरीज़", "Accesorios", "Accessoires", "الإكسسوارات", "অনুষঙ্গ", "Аксессуары"},
    {"ACESSÓRIOS", "ACCESSORIES", "配饰", "एक्सेसरीज़", "ACCESORIOS", "ACCESSOIRES", "الإكسسوارات", "অনুষঙ্গ", "АКСЕССУАРЫ"},
    {"Cabeça", "Head", "头部", "सिर", "Cabeza", "Tête", "الرأس", "মাথা", "Голова"},
    {"Rosto", "Face", "脸部", "चेहरा", "Cara", "Visage", "الوجه", "চেহারা", "Лицо"},
    {"Braços", "Arms", "手臂", "बाँहें", "Brazos", "Bras", "الذراعان", "বাহু", "Руки"},
    {"Peito", "Chest", "胸部", "छाती", "Pecho", "Torse", "الصدر", "বুক", "Грудь"},
    {"Pés", "Feet", "脚部", "पैर", "Pies", "Pieds", "القدمان", "পা", "Ноги"},
    {"Boca", "Mouth", "嘴部", "मुँह", "Boca", "Bouche", "الفم", "মুখ", "Рот"},
    {"REMOVER", "REMOVE", "取下", "हटाएँ", "QUITAR", "RETIRER", "إزالة", "সরান", "СНЯТЬ"},
    {"VOLTAR", "BACK", "返回", "वापस", "VOLVER", "RETOUR", "رجوع", "ফিরে যান", "НАЗАД"},
    {"Arraste para girar o personagem", "Drag to turn the character", "拖动以旋转角色", "किरदार घुमाने के लिए खींचें",
     "Arrastra para girar al personaje", "Faites glisser pour tourner le personnage", "اسحب لتدوير الشخصية",
     "চরিত্র ঘোরাতে টানুন", "Потяните, чтобы повернуть персонажа"},
    {"Boné", "Cap", "棒球帽", "टोपी", "Gorra", "Casquette", "قبعة", "টুপি", "Кепка"},
    {"Chapéu de palha", "Straw hat", "草帽", "भूसे की टोपी", "Sombrero de paja", "Chapeau de paille", "قبعة من القش",
     "খড়ের টুপি", "Соломенная шляпа"},
    {"Óculos escuros", "Sunglasses", "墨镜", "धूप का चश्मा", "Gafas de sol", "Lunettes de soleil", "نظارة شمسية",
     "রোদচশমা", "Солнцезащитные очки"},
    {"Óculos redondos", "Round glasses", "圆框眼镜", "गोल चश्मा", "Gafas redondas", "Lunettes rondes", "نظارة مستديرة",
     "গোল চশমা", "Круглые очки"},
    {"Relógio", "Watch", "手表", "घड़ी", "Reloj", "Montre", "ساعة يد", "ঘড়ি", "Часы"},
    {"Munhequeiras", "Wristbands", "护腕", "कलाई पट्टी", "Muñequeras", "Poignets éponge", "أساور رياضية", "কব্জি বন্ধনী",
     "Напульсники"},
    {"Colar de contas", "Bead necklace", "串珠项链", "मनकों का हार", "Collar de cuentas", "Collier de perles",
     "قلادة خرز", "পুঁতির মালা", "Бусы"},
    {"Mochila", "Backpack", "背包", "बस्ता", "Mochila", "Sac à dos", "حقيبة ظهر", "ব্যাকপ্যাক", "Рюкзак"},
    {"Tênis neon", "Neon sneakers", "荧光运动鞋", "नियॉन जूते", "Zapatillas neón", "Baskets fluo", "حذاء رياضي نيون",
     "নিয়ন স্নিকার", "Неоновые кроссовки"},
    {"Botas de couro", "Leather boots", "皮靴", "चमड़े के जूते", "Botas de cuero", "Bottes en cuir", "حذاء جلدي طويل",
     "চামড়ার বুট", "Кожаные ботинки"},
    {"Bigode", "Moustache", "小胡子", "मूँछ", "Bigote", "Moustache", "شارب", "গোঁফ", "Усы"},
    {"Pirulito", "Lollipop", "棒棒糖", "लॉलीपॉप", "Piruleta", "Sucette", "مصاصة", "ললিপপ", "Леденец"},
    // ---- heads-up display ----
    {"Com fome!", "Hungry!", "饿了！", "भूख लगी!", "¡Hambre!", "J'ai faim !", "جائع!", "খিদে পেয়েছে!", "Голоден!"},
    {"Com sede!", "Thirsty!", "渴了！", "प्यास लगी!", "¡Sed!", "J'ai soif !", "عطشان!", "তেষ্টা পেয়েছে!", "Жажда!"},
    {"Você morreu", "You died", "你死了", "आप मर गए", "Has muerto", "Vous êtes mort", "لقد متّ", "আপনি মারা গেছেন",
     "Вы погибли"},
    {"Hospital", "Hospital", "医院", "अस्पताल", "Hospital", "Hôpital", "المستشفى", "হাসপাতাল", "Больница"},
    {"Sem combustível!", "Out of fuel!", "没油了！", "ईंधन खत्म!", "¡Sin combustible!", "Plus d'essence !", "نفد الوقود!",
     "জ্বালানি শেষ!", "Нет топлива!"},
    {"Pouco combustível", "Low fuel", "油量不足", "ईंधन कम", "Poco combustible", "Peu d'essence", "الوقود منخفض",
     "জ্বালানি কম", "Мало топлива"},
    {"Incline para virar", "Tilt to steer", "倾斜以转向", "मोड़ने के लिए झुकाएँ", "Inclina para girar",
     "Inclinez pour tourner", "أمِل للتوجيه", "ঘোরাতে কাত করুন", "Наклоняйте для поворота"},
    {"Carregando", "Loading", "加载中", "लोड हो रहा है", "Cargando", "Chargement", "جارٍ التحميل", "লোড হচ্ছে",
     "Загрузка"},
    // ---- phone ----
    {"Câmera", "Camera", "相机", "कैमरा", "Cámara", "Caméra", "الكاميرا", "ক্যামেরা", "Камера"},
    {"Internet", "Internet", "浏览器", "इंटरनेट", "Internet", "Internet", "الإنترنت", "ইন্টারনেট", "Интернет"},
    {"GPS", "GPS", "导航", "जीपीएस", "GPS", "GPS", "الملاحة", "জিপিএস", "GPS"},
    {"Ganhar dinheiro", "Earn money", "赚钱", "पैसे कमाएँ", "Ganar dinero", "Gagner de l'argent", "اكسب المال",
     "টাকা আয় করুন", "Заработать"},
    {"Voltar", "Back", "返回", "वापस", "Volver", "Retour", "رجوع", "ফিরে যান", "Назад"},
    {"Trocar câmera", "Switch camera", "切换镜头", "कैमरा बदलें", "Cambiar cámara", "Changer de caméra", "تبديل الكاميرا",
     "ক্যামেরা বদলান", "Сменить камеру"},
    {"Orla Hoje", "Orla Today", "Orla 今日", "Orla आज", "Orla Hoy", "Orla Aujourd'hui", "Orla اليوم", "Orla আজ",
     "Orla сегодня"},
    {"Sol o dia todo na orla: máxima de 31 °C e mar calmo para o banho.",
     "Sun all day on the seafront: a high of 31 °C and a calm sea for a swim.",
     "海滨全天晴朗：最高气温 31 °C，海面平静，适合游泳。", "समुद्र तट पर दिन भर धूप: अधिकतम 31 °C और तैरने के लिए शांत समुद्र।",
     "Sol todo el día en el paseo marítimo: máxima de 31 °C y mar en calma para bañarse.",
     "Soleil toute la journée sur le front de mer : 31 °C au plus et mer calme pour la baignade.",
     "شمس طوال اليوم على الكورنيش: العظمى 31 °C وبحر هادئ للسباحة.",
     "সমুদ্রতীরে সারাদিন রোদ: সর্বোচ্চ 31 °C আর সাঁতারের জন্য শান্ত সমুদ্র।",
     "Солнце весь день на набережной: до 31 °C и спокойное море для купания."},
    {"Loja de armas da cidade amplia o estoque: pistolas, escopetas e rifles com munição em dobro.",
     "The city gun shop widens its stock: pistols, shotguns and rifles with double ammo.",
     "城市枪店扩充库存：手枪、霰弹枪和步枪，弹药加倍。",
     "शहर की हथियार दुकान ने स्टॉक बढ़ाया: पिस्तौल, शॉटगन और राइफल, दोगुने कारतूस के साथ।",
     "La armería de la ciudad amplía su stock: pistolas, escopetas y rifles con munición doble.",
     "L'armurerie de la ville élargit son stock : pistolets, fusils à pompe et fusils avec munitions doublées.",
     "متجر الأسلحة في المدينة يوسّع مخزونه: مسدسات وبنادق صيد وبنادق مع ذخيرة مضاعفة.",
     "শহরের অস্ত্রের দোকানে নতুন মাল: পিস্তল, শটগান আর রাইফেল, দ্বিগুণ গুলিসহ।",
     "Оружейный магазин расширил ассортимент: пистолеты, дробовики и винтовки с двойным боезапасом."},
    {"Campinho do morro recebe a final do torneio de bairro neste domingo.",
     "The hill's dirt pitch hosts the neighbourhood cup final this Sunday.",
     "本周日，山坡上的小球场将举行街区联赛决赛。", "इस रविवार पहाड़ी के मैदान पर मोहल्ला टूर्नामेंट का फ़ाइनल होगा।",
     "La canchita del cerro recibe la final del torneo del barrio este domingo.",
     "Le terrain de la colline accueille la finale du tournoi du quartier ce dimanche.",
     "ملعب التل يستضيف نهائي بطولة الحي يوم الأحد.", "এই রবিবার পাহাড়ের মাঠে পাড়ার টুর্নামেন্টের ফাইনাল।",
     "В это воскресенье на поле на холме пройдёт финал районного турнира."},
    {"Fechar", "Close", "关闭", "बंद करें", "Cerrar", "Fermer", "إغلاق", "বন্ধ করুন", "Закрыть"},
    // ---- pause ----
    {"Pausa", "Paused", "暂停", "विराम", "Pausa", "Pause", "إيقاف مؤقت", "বিরতি", "Пауза"},
    {"Continuar", "Resume", "继续", "जारी रखें", "Continuar", "Reprendre", "متابعة", "চালিয়ে যান", "Продолжить"},
    {"Menu principal", "Main menu", "主菜单", "मुख्य मेनू", "Menú principal", "Menu principal", "القائمة الرئيسية",
     "প্রধান মেনু", "Главное меню"},
    // ---- missions ----
    {"Entrega", "Delivery", "送货", "डिलीवरी", "Entrega", "Livraison", "توصيل", "ডেলিভারি", "Доставка"},
    {"Missão", "Mission", "任务", "मिशन", "Misión", "Mission", "مهمة", "মিশন", "Задание"},
    {"Leve a encomenda até o ponto verde. O GPS mostra o caminho.",
     "Take the parcel to the green point. The GPS shows the way.", "把包裹送到绿色地点。导航会显示路线。",
     "पार्सल को हरे बिंदु तक ले जाएँ। जीपीएस रास्ता दिखाएगा।", "Lleva el paquete al punto verde. El GPS muestra el camino.",
     "Apportez le colis au point vert. Le GPS montre le chemin.", "خذ الطرد إلى النقطة الخضراء. يُظهر لك GPS الطريق.",
     "পার্সেলটি সবুজ বিন্দুতে পৌঁছে দিন। জিপিএস পথ দেখাবে।", "Доставьте посылку к зелёной точке. GPS покажет путь."},
    {"Recompensa", "Reward", "奖励", "इनाम", "Recompensa", "Récompense", "المكافأة", "পুরস্কার", "Награда"},
    {"Uma moto vem com a entrega.", "A motorbike comes with the delivery.", "送货任务附带一辆摩托车。",
     "डिलीवरी के साथ एक मोटरसाइकिल मिलती है।", "Una moto viene con la entrega.",
     "Une moto est fournie pour la livraison.", "تأتي دراجة نارية مع التوصيل.", "ডেলিভারির সাথে একটি মোটরসাইকেল পাবেন।",
     "Для доставки дают мотоцикл."},
    {"Entrega feita!", "Delivered!", "送达！", "डिलीवरी हो गई!", "¡Entregado!", "Livré !", "تم التوصيل!",
     "ডেলিভারি হয়েছে!", "Доставлено!"},
    {"Missão cumprida!", "Mission complete!", "任务完成！", "मिशन पूरा!", "¡Misión cumplida!", "Mission accomplie !",
     "اكتملت المهمة!", "মিশন সম্পূর্ণ!", "Задание выполнено!"},
    {"Missão fracassada", "Mission failed", "任务失败", "मिशन विफल", "Misión fallida", "Mission échouée", "فشلت المهمة",
     "মিশন ব্যর্থ", "Задание провалено"},
    {"Aceitar", "Accept", "接受", "स्वीकार करें", "Aceptar", "Accepter", "قبول", "গ্রহণ করুন", "Принять"},
    {"Agora não", "Not now", "以后再说", "अभी नहीं", "Ahora no", "Pas maintenant", "ليس الآن", "এখন না", "Не сейчас"},
    // ---- gun shop ----
    {"Loja de Armas", "Gun Shop", "枪店", "हथियारों की दुकान", "Armería", "Armurerie", "متجر الأسلحة", "অস্ত্রের দোকান",
     "Оружейный магазин"},
    {"Pistolas", "Pistols", "手枪", "पिस्तौलें", "Pistolas", "Pistolets", "مسدسات", "পিস্তল", "Пистолеты"},
    {"Escopetas", "Shotguns", "霰弹枪", "शॉटगन", "Escopetas", "Fusils à pompe", "بنادق صيد", "শটগান", "Дробовики"},
    {"Submetralhadoras", "SMGs", "冲锋枪", "सबमशीन गन", "Subfusiles", "Mitraillettes", "رشاشات صغيرة", "সাবমেশিনগান",
     "Пистолеты-пулемёты"},
    {"Fuzis", "Rifles", "步枪", "राइफलें", "Fusiles", "Fusils", "بنادق", "রাইফেল", "Автоматы"},
    {"Rifles de precisão", "Sniper rifles", "狙击步枪", "स्नाइपर राइफलें", "Rifles de precisión", "Fusils de précision",
     "بنادق قنص", "স্নাইপার রাইফেল", "Снайперские винтовки"},
    {"Lançadores", "Launchers", "发射器", "लॉन्चर", "Lanzadores", "Lance-roquettes", "قاذفات", "লঞ্চার", "Гранатомёты"},
    {"Comprar", "Buy", "购买", "खरीदें", "Comprar", "Acheter", "شراء", "কিনুন", "Купить"},
    {"Trocar de arma?", "Swap your gun?", "更换武器？", "हथियार बदलें?", "¿Cambiar de arma?", "Changer d'arme ?",
     "تبديل السلاح؟", "অস্ত্র বদলাবেন?", "Сменить оружие?"},
    {"Você já carrega uma arma deste tipo. Trocar pela nova? A sua fica para trás.",
     "You already carry a gun of this kind. Swap it for the new one? Yours stays behind.",
     "你已经携带了一把同类武器。换成新的吗？旧的会留在原地。",
     "आपके पास इस तरह का हथियार पहले से है। नए से बदलें? आपका पुराना यहीं रह जाएगा।",
     "Ya llevas un arma de este tipo. ¿Cambiarla por la nueva? La tuya se queda atrás.",
     "Vous portez déjà une arme de ce type. L'échanger contre la nouvelle ? La vôtre reste ici.",
     "تحمل سلاحًا من هذا النوع بالفعل. هل تستبدله بالجديد؟ سيبقى سلاحك هنا.",
     "আপনার কাছে এই ধরনের অস্ত্র আগেই আছে। নতুনটার সাথে বদলাবেন? পুরোনোটা এখানেই থাকবে।",
     "У вас уже есть оружие этого типа. Заменить на новое? Старое останется здесь."},
    {"Trocar", "Swap", "更换", "बदलें", "Cambiar", "Échanger", "استبدال", "বদলান", "Заменить"},
    {"Cancelar", "Cancel", "取消", "रद्द करें", "Cancelar", "Annuler", "إلغاء", "বাতিল", "Отмена"},
    // ---- fuel station ----
    {"Posto de Gasolina", "Petrol Station", "加油站", "पेट्रोल पंप", "Gasolinera", "Station-service", "محطة الوقود",
     "পেট্রোল পাম্প", "Заправка"},
    {"Por litro", "Per litre", "每升", "प्रति लीटर", "Por litro", "Par litre", "لكل لتر", "প্রতি লিটার", "За литр"},
    {"Tanque cheio", "Full tank", "加满", "पूरी टंकी", "Tanque lleno", "Plein", "خزان ممتلئ", "পুরো ট্যাংক", "Полный бак"},
    {"Segure para abastecer", "Hold to fill up", "按住加油", "भरने के लिए दबाए रखें", "Mantén para repostar",
     "Maintenez pour faire le plein", "اضغط مطولًا للتعبئة", "ভরতে চেপে ধরুন", "Удерживайте для заправки"},
    {"Completar", "Fill up", "加满", "पूरा भरें", "Llenar", "Faire le plein", "املأ", "পুরো ভরুন", "Залить полный"},
    {"Sair", "Leave", "离开", "बाहर निकलें", "Salir", "Quitter", "خروج", "বেরিয়ে যান", "Выйти"},
    // ---- food and drink stands ----
    {"Comida de rua", "Street food", "街头小吃", "स्ट्रीट फ़ूड", "Comida callejera", "Cuisine de rue", "طعام الشارع",
     "রাস্তার খাবার", "Уличная еда"},
    {"Sucos e bebidas", "Juices and drinks", "果汁和饮料", "जूस और पेय", "Zumos y bebidas", "Jus et boissons",
     "عصائر ومشروبات", "জুস ও পানীয়", "Соки и напитки"},
    {"Pastel", "Pastel (fried pie)", "巴西炸饺", "पास्तेल (तला पाई)", "Pastel (empanada frita)", "Pastel (chausson frit)",
     "باستيل (فطيرة مقلية)", "পাস্তেল (ভাজা পিঠা)", "Пастел (жареный пирожок)"},
    {"Pão de queijo", "Cheese bread", "奶酪面包", "चीज़ ब्रेड", "Pan de queso", "Pain au fromage", "خبز الجبن", "চিজ ব্রেড",
     "Сырный хлебец"},
    {"Espetinho", "Skewer", "烤肉串", "सींक कबाब", "Brocheta", "Brochette", "سيخ مشوي", "শিক কাবাব", "Шашлычок"},
    {"Acarajé", "Acarajé (bean fritter)", "阿卡拉热豆饼", "अकाराजे (दाल पकौड़ा)", "Acarajé (buñuelo de frijol)",
     "Acarajé (beignet de haricots)", "أكاراجيه (فطيرة فول)", "আকারাজে (ডালের বড়া)", "Акараже (бобовый пончик)"},
    {"Água de coco", "Coconut water", "椰子水", "नारियल पानी", "Agua de coco", "Eau de coco", "ماء جوز الهند",
     "ডাবের পানি", "Кокосовая вода"},
    {"Caldo de cana", "Sugarcane juice", "甘蔗汁", "गन्ने का रस", "Jugo de caña", "Jus de canne", "عصير قصب السكر",
     "আখের রস", "Сок сахарного тростника"},
    {"Suco de maracujá", "Passion fruit juice", "百香果汁", "पैशन फ्रूट जूस", "Jugo de maracuyá", "Jus de maracuja",
     "عصير الباشن فروت", "প্যাশন ফলের জুস", "Сок маракуйи"},
    {"Cafezinho", "Little coffee", "小杯咖啡", "छोटी कॉफ़ी", "Cafecito", "Petit café", "قهوة صغيرة", "ছোট কফি", "Кофе"},
    // ---- apartments ----
    {"À VENDA", "FOR SALE", "出售", "बिक्री के लिए", "EN VENTA", "À VENDRE", "للبيع", "বিক্রি হবে", "ПРОДАЁТСЯ"},
    {"F  ·  Y   Comprar", "F  ·  Y   Buy", "F  ·  Y   购买", "F  ·  Y   खरीदें", "F  ·  Y   Comprar", "F  ·  Y   Acheter",
     "F  ·  Y   شراء", "F  ·  Y   কিনুন", "F  ·  Y   Купить"},
    {"É preciso ter mais que o preço.", "You need more than the price.", "你的钱必须多于售价。",
     "आपके पास कीमत से ज़्यादा पैसे होने चाहिए।", "Necesitas tener más que el precio.", "Il faut avoir plus que le prix.",
     "يجب أن تملك أكثر من السعر.", "দামের চেয়ে বেশি টাকা থাকতে হবে।", "Нужно иметь больше, чем цена."},
    // ---- travel ----
    {"Viajar", "Travel", "出行", "यात्रा करें", "Viajar", "Voyager", "سافر", "ভ্রমণ", "Поехать"},
    {"Viajar para {}?", "Travel to {}?", "前往 {}？", "{} की यात्रा करें?", "¿Viajar a {}?", "Voyager vers {} ?",
     "السفر إلى {}؟", "{}-এ যাবেন?", "Поехать в {}?"},
    // ---- GPS ----
    {"Posto", "Petrol station", "加油站", "पेट्रोल पंप", "Gasolinera", "Station", "محطة وقود", "পেট্রোল পাম্প", "Заправка"},
    {"Loja de armas", "Gun shop", "枪店", "हथियार दुकान", "Armería", "Armurerie", "متجر أسلحة", "অস্ত্রের দোকান",
     "Оружейный"},
    {"Lanche", "Snacks", "小吃", "नाश्ता", "Comida", "Snack", "وجبات خفيفة", "জলখাবার", "Закуски"},
    {"Bebidas", "Drinks", "饮料", "पेय", "Bebidas", "Boissons", "مشروبات", "পানীয়", "Напитки"},
    {"Casa", "Home", "家", "घर", "Casa", "Maison", "المنزل", "বাড়ি", "Дом"},
    {"Apartamento", "Apartment", "公寓", "अपार्टमेंट", "Apartamento", "Appartement", "شقة", "অ্যাপার্টমেন্ট", "Квартира"},
    {"Viagem", "Travel", "出行", "यात्रा", "Viaje", "Voyage", "السفر", "ভ্রমণ", "Поездка"},
    {"Campinho", "Dirt pitch", "小球场", "मैदान", "Canchita", "Terrain", "الملعب", "মাঠ", "Поле"},
    {"Cancelar rota", "Cancel route", "取消路线", "रास्ता रद्द करें", "Cancelar ruta", "Annuler l'itinéraire",
     "إلغاء المسار", "পথ বাতিল", "Отменить маршрут"},
    // ---- advertisements ----
    {"ESPAÇO PUBLICITÁRIO · EXEMPLO", "ADVERTISING SPACE · SAMPLE", "广告位 · 示例", "विज्ञापन स्थान · नमूना",
     "ESPACIO PUBLICITARIO · EJEMPLO", "ESPACE PUBLICITAIRE · EXEMPLE", "مساحة إعلانية · مثال",
     "বিজ্ঞাপনের জায়গা · নমুনা", "РЕКЛАМНОЕ МЕСТО · ОБРАЗЕЦ"},
    {"ANÚNCIO DE EXEMPLO", "SAMPLE AD", "示例广告", "नमूना विज्ञापन", "ANUNCIO DE EJEMPLO", "PUBLICITÉ D'EXEMPLE",
     "إعلان تجريبي", "নমুনা বিজ্ঞাপন", "ОБРАЗЕЦ РЕКЛАМЫ"},
    {"ANÚNCIO PREMIADO DE EXEMPLO", "SAMPLE REWARDED AD", "示例奖励广告", "नमूना इनामी विज्ञापन",
     "ANUNCIO CON PREMIO DE EJEMPLO", "PUBLICITÉ RÉCOMPENSÉE D'EXEMPLE", "إعلان بمكافأة تجريبي", "নমুনা পুরস্কার বিজ্ঞাপন",
     "ОБРАЗЕЦ РЕКЛАМЫ С НАГРАДОЙ"},
    {"Este espaço recebe os anúncios do jogo. Nenhum anúncio real é carregado.",
     "This space shows the game's advertisements. No real advertisement is loaded.",
     "此处显示游戏广告。不会加载任何真实广告。", "यहाँ खेल के विज्ञापन दिखते हैं। कोई असली विज्ञापन लोड नहीं होता।",
     "Este espacio muestra los anuncios del juego. No se carga ningún anuncio real.",
     "Cet espace montre les publicités du jeu. Aucune vraie publicité n'est chargée.",
     "تظهر هنا إعلانات اللعبة. لا يُحمَّل أي إعلان حقيقي.", "এখানে খেলার বিজ্ঞাপন দেখানো হয়। কোনো আসল বিজ্ঞাপন লোড হয় না।",
     "Здесь показывается реклама игры. Настоящая реклама не загружается."},
    {"Assista até o fim para receber a recompensa. Nenhum anúncio real é carregado.",
     "Watch to the end to get the reward. No real advertisement is loaded.", "看完即可获得奖励。不会加载任何真实广告。",
     "इनाम पाने के लिए अंत तक देखें। कोई असली विज्ञापन लोड नहीं होता।",
     "Mira hasta el final para recibir la recompensa. No se carga ningún anuncio real.",
     "Regardez jusqu'au bout pour recevoir la récompense. Aucune vraie publicité n'est chargée.",
     "شاهد حتى النهاية لتحصل على المكافأة. لا يُحمَّل أي إعلان حقيقي.",
     "পুরস্কার পেতে শেষ পর্যন্ত দেখুন। কোনো আসল বিজ্ঞাপন লোড হয় না।",
     "Досмотрите до конца, чтобы получить награду. Настоящая реклама не загружается."},
    {"Recompensa em {} s", "Reward in {} s", "{} 秒后获得奖励", "{} सेकंड में इनाम", "Recompensa en {} s",
     "Récompense dans {} s", "المكافأة بعد {} ث", "{} সেকেন্ডে পুরস্কার", "Награда через {} с"},
    {"Recompensa recebida!", "Reward received!", "已获得奖励！", "इनाम मिल गया!", "¡Recompensa recibida!",
     "Récompense reçue !", "تم استلام المكافأة!", "পুরস্কার পেয়েছেন!", "Награда получена!"},
    {"Pular sem recompensa", "Skip without reward", "跳过（无奖励）", "बिना इनाम छोड़ें", "Saltar sin recompensa",
     "Passer sans récompense", "تخطَّ بلا مكافأة", "পুরস্কার ছাড়া এড়িয়ে যান", "Пропустить без награды"},

    // ---- the controls of each device (controls tab and pause) ----
    {screens::kControlsText,
     "Keyboard and mouse\n"
     "W A S D  walk   ·   Shift  run   ·   Ctrl  crouch   ·   Space  jump and climb\n"
     "Mouse  look   ·   Right button  aim   ·   Left button  attack   ·   C  switch camera\n"
     "F  interact, get in and out of vehicles   ·   Tab  weapons   ·   Down arrow  phone   ·   M or Esc  pause\n"
     "G  drop the gun   ·   V  phone's front or back camera\n"
     "In a vehicle: W accelerate   ·   S brake and reverse   ·   A D steer   ·   Space  handbrake   ·   F  get out\n"
     "In a vehicle, with a pistol: Right button  aim or lower the gun   ·   Left button  shoot   ·   Mouse  look\n"
     "\n"
     "Gamepad\n"
     "Left stick  walk   ·   Right stick  look   ·   X  jump   ·   B  crouch   ·   A  run\n"
     "LT  aim   ·   RT  attack   ·   Y  interact   ·   LB  switch camera   ·   RB  weapons   ·   Start  pause\n"
     "D-pad down  phone   ·   A  tap on the phone   ·   B  back on the phone\n"
     "In a vehicle: RT accelerate   ·   LT brake and reverse   ·   Left stick  steer   ·   RB  handbrake   ·   Y  get "
     "out\n"
     "In a vehicle, with a pistol: X  aim or lower the gun   ·   B  shoot   ·   Right stick  look",
     "键盘和鼠标\n"
     "W A S D  行走   ·   Shift  奔跑   ·   Ctrl  蹲下   ·   空格  跳跃和攀爬\n"
     "鼠标  环顾   ·   右键  瞄准   ·   左键  攻击   ·   C  切换镜头\n"
     "F  互动、上下车   ·   Tab  武器   ·   下方向键  手机   ·   M 或 Esc  暂停\n"
     "G  丢下武器   ·   V  手机前置或后置摄像头\n"
     "车内：W 加速   ·   S 刹车和倒车   ·   A D 转向   ·   空格  手刹   ·   F  下车\n"
     "车内持手枪：右键  瞄准或放下武器   ·   左键  射击   ·   鼠标  环顾\n"
     "\n"
     "手柄\n"
     "左摇杆  行走   ·   右摇杆  环顾   ·   X  跳跃   ·   B  蹲下   ·   A  奔跑\n"
     "LT  瞄准   ·   RT  攻击   ·   Y  互动   ·   LB  切换镜头   ·   RB  武器   ·   Start  暂停\n"
     "十字键下  手机   ·   A  点按手机   ·   B  手机返回\n"
     "车内：RT 加速   ·   LT 刹车和倒车   ·   左摇杆  转向   ·   RB  手刹   ·   Y  下车\n"
     "车内持手枪：X  瞄准或放下武器   ·   B  射击   ·   右摇杆  环顾",
     "कीबोर्ड और माउस\n"
     "W A S D  चलें   ·   Shift  दौड़ें   ·   Ctrl  झुकें   ·   Space  कूदें और चढ़ें\n"
     "माउस  देखें   ·   दायाँ बटन  निशाना   ·   बायाँ बटन  हमला   ·   C  कैमरा बदलें\n"
     "F  बातचीत, गाड़ी में चढ़ें और उतरें   ·   Tab  हथियार   ·   नीचे का तीर  फ़ोन   ·   M या Esc  विराम\n"
     "G  हथियार गिराएँ   ·   V  फ़ोन का आगे या पीछे का कैमरा\n"
     "गाड़ी में: W रफ़्तार   ·   S ब्रेक और पीछे   ·   A D मोड़ें   ·   Space  हैंडब्रेक   ·   F  उतरें\n"
     "गाड़ी में, पिस्तौल के साथ: दायाँ बटन  निशाना या हथियार नीचे   ·   बायाँ बटन  गोली   ·   माउस  देखें\n"
     "\n"
     "गेमपैड\n"
     "बायाँ स्टिक  चलें   ·   दायाँ स्टिक  देखें   ·   X  कूदें   ·   B  झुकें   ·   A  दौड़ें\n"
     "LT  निशाना   ·   RT  हमला   ·   Y  बातचीत   ·   LB  कैमरा बदलें   ·   RB  हथियार   ·   Start  विराम\n"
     "डी-पैड नीचे  फ़ोन   ·   A  फ़ोन पर टैप   ·   B  फ़ोन में वापस\n"
     "गाड़ी में: RT रफ़्तार   ·   LT ब्रेक और पीछे   ·   बायाँ स्टिक  मोड़ें   ·   RB  हैंडब्रेक   ·   Y  उतरें\n"
     "गाड़ी में, पिस्तौल के साथ: X  निशाना या हथियार नीचे   ·   B  गोली   ·   दायाँ स्टिक  देखें",
     "Teclado y ratón\n"
     "W A S D  caminar   ·   Shift  correr   ·   Ctrl  agacharse   ·   Espacio  saltar y trepar\n"
     "Ratón  mirar   ·   Botón derecho  apuntar   ·   Botón izquierdo  atacar   ·   C  cambiar cámara\n"
     "F  interactuar, subir y bajar de vehículos   ·   Tab  armas   ·   Flecha abajo  móvil   ·   M o Esc  pausa\n"
     "G  soltar el arma   ·   V  cámara frontal o trasera del móvil\n"
     "En el vehículo: W acelerar   ·   S frenar y marcha atrás   ·   A D girar   ·   Espacio  freno de mano   ·   F  "
     "bajar\n"
     "En el vehículo, con pistola: Botón derecho  apuntar o bajar el arma   ·   Botón izquierdo  disparar   ·   Ratón  "
     "mirar\n"
     "\n"
     "Mando\n"
     "Joystick izquierdo  caminar   ·   Joystick derecho  mirar   ·   X  saltar   ·   B  agacharse   ·   A  correr\n"
     "LT  apuntar   ·   RT  atacar   ·   Y  interactuar   ·   LB  cambiar cámara   ·   RB  armas   ·   Start  pausa\n"
     "Cruceta abajo  móvil   ·   A  tocar en el móvil   ·   B  volver en el móvil\n"
     "En el vehículo: RT acelerar   ·   LT frenar y marcha atrás   ·   Joystick izquierdo  girar   ·   RB  freno de "
     "mano   ·   Y  bajar\n"
     "En el vehículo, con pistola: X  apuntar o bajar el arma   ·   B  disparar   ·   Joystick derecho  mirar",
     "Clavier et souris\n"
     "W A S D  marcher   ·   Maj  courir   ·   Ctrl  s'accroupir   ·   Espace  sauter et grimper\n"
     "Souris  regarder   ·   Bouton droit  viser   ·   Bouton gauche  attaquer   ·   C  changer de caméra\n"
     "F  interagir, monter et descendre des véhicules   ·   Tab  armes   ·   Flèche bas  téléphone   ·   M ou Échap  "
     "pause\n"
     "G  lâcher l'arme   ·   V  caméra avant ou arrière du téléphone\n"
     "En véhicule : W accélérer   ·   S freiner et reculer   ·   A D tourner   ·   Espace  frein à main   ·   F  "
     "descendre\n"
     "En véhicule, au pistolet : Bouton droit  viser ou baisser l'arme   ·   Bouton gauche  tirer   ·   Souris  "
     "regarder\n"
     "\n"
     "Manette\n"
     "Stick gauche  marcher   ·   Stick droit  regarder   ·   X  sauter   ·   B  s'accroupir   ·   A  courir\n"
     "LT  viser   ·   RT  attaquer   ·   Y  interagir   ·   LB  changer de caméra   ·   RB  armes   ·   Start  pause\n"
     "Croix bas  téléphone   ·   A  toucher le téléphone   ·   B  retour sur le téléphone\n"
     "En véhicule : RT accélérer   ·   LT freiner et reculer   ·   Stick gauche  tourner   ·   RB  frein à main   ·   "
     "Y  descendre\n"
     "En véhicule, au pistolet : X  viser ou baisser l'arme   ·   B  tirer   ·   Stick droit  regarder",
     "لوحة المفاتيح والفأرة\n"
     "W A S D  المشي   ·   Shift  الركض   ·   Ctrl  الانحناء   ·   المسافة  القفز والتسلق\n"
     "الفأرة  النظر   ·   الزر الأيمن  التصويب   ·   الزر الأيسر  الهجوم   ·   C  تبديل الكاميرا\n"
     "F  التفاعل وركوب المركبات والنزول منها   ·   Tab  الأسلحة   ·   السهم السفلي  الهاتف   ·   M أو Esc  إيقاف مؤقت\n"
     "G  إسقاط السلاح   ·   V  كاميرا الهاتف الأمامية أو الخلفية\n"
     "في المركبة: W التسارع   ·   S الفرملة والرجوع   ·   A D التوجيه   ·   المسافة  فرامل اليد   ·   F  النزول\n"
     "في المركبة مع مسدس: الزر الأيمن  التصويب أو خفض السلاح   ·   الزر الأيسر  إطلاق النار   ·   الفأرة  النظر\n"
     "\n"
     "يد التحكم\n"
     "العصا اليسرى  المشي   ·   العصا اليمنى  النظر   ·   X  القفز   ·   B  الانحناء   ·   A  الركض\n"
     "LT  التصويب   ·   RT  الهجوم   ·   Y  التفاعل   ·   LB  تبديل الكاميرا   ·   RB  الأسلحة   ·   Start  إيقاف "
     "مؤقت\n"
     "الأسهم للأسفل  الهاتف   ·   A  النقر في الهاتف   ·   B  الرجوع في الهاتف\n"
     "في المركبة: RT التسارع   ·   LT الفرملة والرجوع   ·   العصا اليسرى  التوجيه   ·   RB  فرامل اليد   ·   Y  "
     "النزول\n"
     "في المركبة مع مسدس: X  التصويب أو خفض السلاح   ·   B  إطلاق النار   ·   العصا اليمنى  النظر",
     "কিবোর্ড ও মাউস\n"
     "W A S D  হাঁটা   ·   Shift  দৌড়   ·   Ctrl  ঝুঁকে বসা   ·   Space  লাফ ও চড়া\n"
     "মাউস  দেখা   ·   ডান বোতাম  নিশানা   ·   বাঁ বোতাম  আক্রমণ   ·   C  ক্যামেরা বদল\n"
     "F  কথা বলা, গাড়িতে ওঠা ও নামা   ·   Tab  অস্ত্র   ·   নিচের তীর  ফোন   ·   M বা Esc  বিরতি\n"
     "G  অস্ত্র ফেলা   ·   V  ফোনের সামনের বা পেছনের ক্যামেরা\n"
     "গাড়িতে: W গতি   ·   S ব্রেক ও পেছনে   ·   A D ঘোরানো   ·   Space  হ্যান্ডব্রেক   ·   F  নামা\n"
     "গাড়িতে, পিস্তল হাতে: ডান বোতাম  নিশানা বা অস্ত্র নামানো   ·   বাঁ বোতাম  গুলি   ·   মাউস  দেখা\n"
     "\n"
     "গেমপ্যাড\n"
     "বাঁ স্টিক  হাঁটা   ·   ডান স্টিক  দেখা   ·   X  লাফ   ·   B  ঝুঁকে বসা   ·   A  দৌড়\n"
     "LT  নিশানা   ·   RT  আক্রমণ   ·   Y  কথা বলা   ·   LB  ক্যামেরা বদল   ·   RB  অস্ত্র   ·   Start  বিরতি\n"
     "ডি-প্যাড নিচে  ফোন   ·   A  ফোনে ট্যাপ   ·   B  ফোনে ফেরা\n"
     "গাড়িতে: RT গতি   ·   LT ব্রেক ও পেছনে   ·   বাঁ স্টিক  ঘোরানো   ·   RB  হ্যান্ডব্রেক   ·   Y  নামা\n"
     "গাড়িতে, পিস্তল হাতে: X  নিশানা বা অস্ত্র নামানো   ·   B  গুলি   ·   ডান স্টিক  দেখা",
     "Клавиатура и мышь\n"
     "W A S D  идти   ·   Shift  бежать   ·   Ctrl  присесть   ·   Пробел  прыжок и подъём\n"
     "Мышь  обзор   ·   Правая кнопка  прицел   ·   Левая кнопка  атака   ·   C  сменить камеру\n"
     "F  действие, сесть в машину и выйти   ·   Tab  оружие   ·   Стрелка вниз  телефон   ·   M или Esc  пауза\n"
     "G  бросить оружие   ·   V  передняя или задняя камера телефона\n"
     "В машине: W газ   ·   S тормоз и назад   ·   A D руль   ·   Пробел  ручник   ·   F  выйти\n"
     "В машине с пистолетом: Правая кнопка  прицелиться или опустить   ·   Левая кнопка  стрелять   ·   Мышь  обзор\n"
     "\n"
     "Геймпад\n"
     "Левый стик  идти   ·   Правый стик  обзор   ·   X  прыжок   ·   B  присесть   ·   A  бежать\n"
     "LT  прицел   ·   RT  атака   ·   Y  действие   ·   LB  сменить камеру   ·   RB  оружие   ·   Start  пауза\n"
     "Крестовина вниз  телефон   ·   A  нажать в телефоне   ·   B  назад в телефоне\n"
     "В машине: RT газ   ·   LT тормоз и назад   ·   Левый стик  руль   ·   RB  ручник   ·   Y  выйти\n"
     "В машине с пистолетом: X  прицелиться или опустить   ·   B  стрелять   ·   Правый стик  обзор"},
    // ---- touch controls settings ----
    {"Como virar o carro e a moto na tela de toque", "How to steer the car and the motorbike on a touch screen",
     "在触屏上如何操控汽车和摩托车转向", "टच स्क्रीन पर कार और मोटरसाइकिल कैसे मोड़ें",
     "Cómo girar el coche y la moto en la pantalla táctil", "Comment tourner la voiture et la moto sur l'écran tactile",
     "كيفية توجيه السيارة والدراجة النارية على شاشة اللمس", "টাচ স্ক্রিনে গাড়ি ও মোটরসাইকেল কীভাবে ঘোরাবেন",
     "Как поворачивать машину и мотоцикл на сенсорном экране"},
    {"Setas", "Arrows", "方向键", "तीर", "Flechas", "Flèches", "الأسهم", "তীর", "Стрелки"},
    {"Volante", "Wheel", "方向盘", "स्टीयरिंग", "Volante", "Volant", "المقود", "স্টিয়ারিং", "Руль"},
    {"Inclinar", "Tilt", "倾斜", "झुकाएँ", "Inclinar", "Incliner", "الإمالة", "কাত করুন", "Наклон"},
    {"Analógico na moto, no lugar do grau", "Motorbike stick instead of the wheelie button", "摩托车用摇杆代替翘头键",
     "मोटरसाइकिल पर व्हीली बटन की जगह स्टिक", "Joystick en la moto en lugar del caballito",
     "Joystick sur la moto au lieu de la roue arrière", "عصا التحكم للدراجة بدل زر رفع العجلة",
     "মোটরসাইকেলে হুইলি বোতামের বদলে স্টিক", "Стик на мотоцикле вместо кнопки вилли"},
    {"Trânsito na cidade", "Traffic in the city", "城市交通", "शहर में ट्रैफ़िक", "Tráfico en la ciudad",
     "Circulation en ville", "حركة المرور في المدينة", "শহরে যানবাহন", "Движение в городе"},
    {"Fome e sede", "Hunger and thirst", "饥饿与口渴", "भूख और प्यास", "Hambre y sed", "Faim et soif", "الجوع والعطش",
     "খিদে ও তেষ্টা", "Голод и жажда"},
    // ---- notices: the phone's and the GPS's cards, the message box, the loading screen's tips ----
    {"Seu celular", "Your phone", "你的手机", "आपका फ़ोन", "Tu móvil", "Votre téléphone", "هاتفك", "আপনার ফোন",
     "Ваш телефон"},
    {"Daqui você abre a câmera, a internet e o GPS. Em Ganhar dinheiro, um anúncio assistido até o fim paga um "
     "prêmio.",
     "From here you open the camera, the internet and the GPS. In Earn money, an advertisement watched to the end "
     "pays a reward.",
     "从这里打开相机、浏览器和导航。在“赚钱”里，把广告看完就能拿到奖励。",
     "यहाँ से कैमरा, इंटरनेट और जीपीएस खोलें। पैसे कमाएँ में, अंत तक देखा गया विज्ञापन इनाम देता है।",
     "Desde aquí abres la cámara, internet y el GPS. En Ganar dinero, un anuncio visto hasta el final da un premio.",
     "D'ici, vous ouvrez la caméra, internet et le GPS. Dans Gagner de l'argent, une publicité regardée jusqu'au bout "
     "rapporte une récompense.",
     "من هنا تفتح الكاميرا والإنترنت والملاحة. في «اكسب المال»، الإعلان الذي تشاهده حتى النهاية يمنحك مكافأة.",
     "এখান থেকে ক্যামেরা, ইন্টারনেট আর জিপিএস খুলুন। টাকা আয় করুন-এ, শেষ পর্যন্ত দেখা বিজ্ঞাপন পুরস্কার দেয়।",
     "Отсюда открываются камера, интернет и GPS. В разделе «Заработать» реклама, досмотренная до конца, приносит "
     "награду."},
    {"Abra o GPS para marcar um destino no mapa.", "Open the GPS to mark a destination on the map.",
     "打开导航，在地图上标记目的地。", "नक्शे पर मंज़िल चुनने के लिए जीपीएस खोलें।",
     "Abre el GPS para marcar un destino en el mapa.", "Ouvrez le GPS pour choisir une destination sur la carte.",
     "افتح الملاحة لتحديد وجهة على الخريطة.", "মানচিত্রে গন্তব্য বেছে নিতে জিপিএস খুলুন।",
     "Откройте GPS, чтобы отметить цель на карте."},
    {"Escolha um destino na lista e uma seta mostra o caminho até lá. Arraste para mover o mapa; a roda do mouse ou "
     "dois dedos dão o zoom.",
     "Choose a destination in the list and an arrow shows the way there. Drag to move the map; the mouse wheel or "
     "two fingers zoom.",
     "在列表中选择目的地，箭头会指出去那里的路。拖动可移动地图；用鼠标滚轮或双指缩放。",
     "सूची में मंज़िल चुनें, एक तीर वहाँ का रास्ता दिखाएगा। नक्शा खिसकाने के लिए खींचें; माउस का पहिया या दो उँगलियाँ ज़ूम "
     "करती हैं।",
     "Elige un destino en la lista y una flecha muestra el camino. Arrastra para mover el mapa; la rueda del ratón o "
     "dos dedos hacen zoom.",
     "Choisissez une destination dans la liste : une flèche montre le chemin. Glissez pour déplacer la carte ; la "
     "molette ou deux doigts zooment.",
     "اختر وجهة من القائمة فيدلّك سهم على الطريق إليها. اسحب لتحريك الخريطة؛ عجلة الفأرة أو إصبعان للتكبير.",
     "তালিকা থেকে গন্তব্য বেছে নিন, একটি তীর সেখানে যাওয়ার পথ দেখাবে। মানচিত্র সরাতে টানুন; মাউসের চাকা বা দুই আঙুলে "
     "জুম।",
     "Выберите цель в списке, и стрелка покажет дорогу. Тяните, чтобы двигать карту; колесо мыши или два пальца "
     "меняют масштаб."},
    {"Ao chegar ao destino, o GPS se desliga sozinho.", "When you reach the destination, the GPS turns itself off.",
     "到达目的地后，导航会自动关闭。", "मंज़िल पर पहुँचते ही जीपीएस अपने आप बंद हो जाता है।",
     "Al llegar al destino, el GPS se apaga solo.", "Une fois à destination, le GPS s'éteint tout seul.",
     "عند الوصول إلى الوجهة تتوقف الملاحة من تلقاء نفسها.", "গন্তব্যে পৌঁছালে জিপিএস নিজেই বন্ধ হয়ে যায়।",
     "По прибытии GPS выключится сам."},
    {"Dica: fome e sede caem com o tempo. As barracas vendem comida e bebida.",
     "Tip: hunger and thirst drop over time. The stands sell food and drinks.",
     "提示：饥饿和口渴会随时间下降。小摊出售食物和饮料。", "सुझाव: समय के साथ भूख और प्यास घटती है। स्टॉल खाना और पेय बेचते हैं।",
     "Consejo: el hambre y la sed bajan con el tiempo. Los puestos venden comida y bebida.",
     "Astuce : la faim et la soif baissent avec le temps. Les stands vendent à manger et à boire.",
     "نصيحة: الجوع والعطش يزدادان مع الوقت. الأكشاك تبيع الطعام والشراب.",
     "পরামর্শ: সময়ের সঙ্গে খিদে আর তেষ্টা কমে যায়। স্টলে খাবার আর পানীয় মেলে।",
     "Совет: голод и жажда со временем падают. В ларьках продают еду и напитки."},
    {"Dica: o GPS do celular marca o caminho até qualquer lugar do mapa.",
     "Tip: the phone's GPS marks the way to any place on the map.", "提示：手机导航能标出去地图上任何地方的路。",
     "सुझाव: फ़ोन का जीपीएस नक्शे की किसी भी जगह का रास्ता दिखाता है।",
     "Consejo: el GPS del móvil marca el camino a cualquier lugar del mapa.",
     "Astuce : le GPS du téléphone trace le chemin vers n'importe quel lieu de la carte.",
     "نصيحة: ملاحة الهاتف ترسم الطريق إلى أي مكان على الخريطة.",
     "পরামর্শ: ফোনের জিপিএস মানচিত্রের যেকোনো জায়গার পথ দেখায়।",
     "Совет: GPS в телефоне прокладывает путь к любому месту на карте."},
    {"Dica: se você cair, o hospital mais perto cuida de você por 500.",
     "Tip: if you go down, the nearest hospital patches you up for 500.", "提示：倒下后，最近的医院会花 500 为你治疗。",
     "सुझाव: गिर जाने पर सबसे नज़दीकी अस्पताल 500 में आपका इलाज करता है।",
     "Consejo: si caes, el hospital más cercano te cura por 500.",
     "Astuce : si vous tombez, l'hôpital le plus proche vous soigne pour 500.",
     "نصيحة: إذا سقطت، يعالجك أقرب مستشفى مقابل 500.",
     "পরামর্শ: পড়ে গেলে সবচেয়ে কাছের হাসপাতাল ৫০০-তে আপনার চিকিৎসা করে।",
     "Совет: если вы упадёте, ближайшая больница вылечит вас за 500."},
    {"Dica: os pontos de viagem levam você de um lugar a outro do mapa.",
     "Tip: the travel points take you from one place on the map to another.",
     "提示：旅行点能把你从一个地方送到另一个地方。", "सुझाव: यात्रा बिंदु आपको एक जगह से दूसरी जगह ले जाते हैं।",
     "Consejo: los puntos de viaje te llevan de un lugar a otro del mapa.",
     "Astuce : les points de voyage vous emmènent d'un lieu à un autre de la carte.",
     "نصيحة: نقاط السفر تنقلك من مكان إلى آخر على الخريطة.",
     "পরামর্শ: ভ্রমণ পয়েন্ট আপনাকে এক জায়গা থেকে আরেক জায়গায় নিয়ে যায়।",
     "Совет: точки путешествий переносят вас из одного места в другое."},
    {"Dica: comprar a mesma arma outra vez traz cinco pentes de munição.",
     "Tip: buying the same gun again brings five magazines of ammunition.", "提示：再次购买同一把枪可获得五个弹匣。",
     "सुझाव: वही हथियार दोबारा खरीदने पर गोलियों की पाँच मैगज़ीन मिलती हैं।",
     "Consejo: comprar la misma arma otra vez trae cinco cargadores de munición.",
     "Astuce : racheter la même arme rapporte cinq chargeurs de munitions.",
     "نصيحة: شراء السلاح نفسه مرة أخرى يمنحك خمسة مخازن ذخيرة.",
     "পরামর্শ: একই অস্ত্র আবার কিনলে পাঁচটি ম্যাগাজিন গুলি পাবেন।",
     "Совет: повторная покупка того же оружия даёт пять магазинов патронов."},
    {"Dica: quem fere gente na rua chama a polícia.", "Tip: hurting people in the street brings the police.",
     "提示：在街上伤人会招来警察。", "सुझाव: सड़क पर लोगों को चोट पहुँचाने से पुलिस आ जाती है।",
     "Consejo: herir a la gente en la calle atrae a la policía.", "Astuce : blesser des passants attire la police.",
     "نصيحة: إيذاء الناس في الشارع يستدعي الشرطة.", "পরামর্শ: রাস্তায় মানুষকে আঘাত করলে পুলিশ আসে।",
     "Совет: если ранить людей на улице, приедет полиция."},
    {"Console", "Console", "控制台", "कंसोल", "Consola", "Console", "وحدة التحكم", "কনসোল", "Консоль"},
    // ---- vehicle showroom and workshop ----
    {"Veículos", "Vehicles", "车辆", "वाहन", "Vehículos", "Véhicules", "المركبات", "যানবাহন", "Транспорт"},
    {"Loja: Carros", "Shop: Cars", "商店：汽车", "दुकान: कारें", "Tienda: Coches", "Boutique : Voitures", "المتجر: سيارات",
     "দোকান: গাড়ি", "Магазин: машины"},
    {"Loja: Motos", "Shop: Motorbikes", "商店：摩托车", "दुकान: मोटरसाइकिलें", "Tienda: Motos", "Boutique : Motos",
     "المتجر: دراجات نارية", "দোকান: মোটরসাইকেল", "Магазин: мотоциклы"},
    {"Loja: Ônibus", "Shop: Buses", "商店：公交车", "दुकान: बसें", "Tienda: Autobuses", "Boutique : Bus", "المتجر: حافلات",
     "দোকান: বাস", "Магазин: автобусы"},
    {"Loja: Caminhões", "Shop: Trucks", "商店：卡车", "दुकान: ट्रक", "Tienda: Camiones", "Boutique : Camions",
     "المتجر: شاحنات", "দোকান: ট্রাক", "Магазин: грузовики"},
    {"Concessionária", "Dealership", "汽车经销店", "शोरूम", "Concesionario", "Concession", "معرض السيارات", "শোরুম",
     "Автосалон"},
    {"Oficina", "Workshop", "改装车间", "वर्कशॉप", "Taller", "Atelier", "الورشة", "ওয়ার্কশপ", "Мастерская"},
    {"Ver anúncio", "Watch an ad", "观看广告", "विज्ञापन देखें", "Ver anuncio", "Voir une pub", "شاهد إعلانًا",
     "বিজ্ঞাপন দেখুন", "Смотреть рекламу"},
    {"Selecionar", "Select", "选择", "चुनें", "Seleccionar", "Choisir", "اختيار", "বেছে নিন", "Выбрать"},
    {"Selecionado", "Selected", "已选择", "चुना गया", "Seleccionado", "Choisi", "تم الاختيار", "বেছে নেওয়া", "Выбрано"},
    {"Girar", "Turn", "旋转", "घुमाएँ", "Girar", "Tourner", "تدوير", "ঘোরান", "Вращать"},
    {"Este carro é grátis: curta a nossa página e ele é seu.", "This car is free: like our page and it is yours.",
     "这辆车免费：给我们的主页点个赞，它就是你的了。", "यह कार मुफ़्त है: हमारा पेज लाइक करें और यह आपकी।",
     "Este coche es gratis: dale me gusta a nuestra página y es tuyo.",
     "Cette voiture est gratuite : aimez notre page et elle est à vous.", "هذه السيارة مجانية: أعجب بصفحتنا وستكون لك.",
     "এই গাড়িটি বিনামূল্যে: আমাদের পেজে লাইক দিন, এটি আপনার।",
     "Эта машина бесплатна: поставьте лайк нашей странице, и она ваша."},
    {"Esta moto é grátis: curta a nossa página e ela é sua.", "This motorbike is free: like our page and it is yours.",
     "这辆摩托车免费：给我们的主页点个赞，它就是你的了。", "यह मोटरसाइकिल मुफ़्त है: हमारा पेज लाइक करें और यह आपकी।",
     "Esta moto es gratis: dale me gusta a nuestra página y es tuya.",
     "Cette moto est gratuite : aimez notre page et elle est à vous.",
     "هذه الدراجة النارية مجانية: أعجب بصفحتنا وستكون لك.",
     "এই মোটরসাইকেলটি বিনামূল্যে: আমাদের পেজে লাইক দিন, এটি আপনার।",
     "Этот мотоцикл бесплатен: поставьте лайк нашей странице, и он ваш."},
    {"Pegar grátis", "Get it free", "免费领取", "मुफ़्त पाएँ", "Conseguir gratis", "L'avoir gratuit", "احصل عليها مجانًا",
     "বিনামূল্যে নিন", "Получить бесплатно"},
    {"Anterior", "Previous", "上一个", "पिछला", "Anterior", "Précédent", "السابق", "আগেরটি", "Предыдущий"},
    {"Próximo", "Next", "下一个", "अगला", "Siguiente", "Suivant", "التالي", "পরেরটি", "Далее"},
    {"Carros", "Cars", "汽车", "कारें", "Coches", "Voitures", "السيارات", "গাড়ি", "Машины"},
    {"Motos", "Motorbikes", "摩托车", "मोटरसाइकिलें", "Motos", "Motos", "الدراجات النارية", "মোটরসাইকেল", "Мотоциклы"},
    {"Ônibus", "Buses", "公交车", "बसें", "Autobuses", "Bus", "الحافلات", "বাস", "Автобусы"},
    {"Caminhões", "Trucks", "卡车", "ट्रक", "Camiones", "Camions", "الشاحنات", "ট্রাক", "Грузовики"},
    {"Escolha a categoria", "Choose the category", "选择类别", "श्रेणी चुनें", "Elige la categoría",
     "Choisissez la catégorie", "اختر الفئة", "বিভাগ বেছে নিন", "Выберите категорию"},
    {"Você ainda não tem nenhum veículo desta categoria. Compre um na concessionária.",
     "You have no vehicle of this kind yet. Buy one at the dealership.", "你还没有这一类的车辆。去经销店买一辆吧。",
     "आपके पास अभी इस श्रेणी का कोई वाहन नहीं है। शोरूम से एक खरीदें।",
     "Aún no tienes ningún vehículo de esta categoría. Compra uno en el concesionario.",
     "Vous n'avez encore aucun véhicule de cette catégorie. Achetez-en un à la concession.",
     "لا تملك أي مركبة من هذه الفئة بعد. اشترِ واحدة من المعرض.",
     "এই বিভাগের কোনো যানবাহন এখনো আপনার নেই। শোরুম থেকে একটি কিনুন।",
     "У вас пока нет транспорта этой категории. Купите его в автосалоне."},
    {"Pintura", "Paint", "喷漆", "पेंट", "Pintura", "Peinture", "الطلاء", "রং", "Покраска"},
    {"Faróis", "Headlights", "车灯", "हेडलाइट", "Faros", "Phares", "المصابيح", "হেডলাইট", "Фары"},
    {"Suspensão", "Suspension", "悬挂", "सस्पेंशन", "Suspensión", "Suspension", "نظام التعليق", "সাসপেনশন", "Подвеска"},
    {"Rodas", "Wheels", "轮毂", "पहिये", "Ruedas", "Roues", "العجلات", "চাকা", "Колёса"},
    {"Este veículo não pode ser pintado.", "This vehicle cannot be painted.", "这辆车不能喷漆。",
     "इस वाहन को पेंट नहीं किया जा सकता।", "Este vehículo no se puede pintar.", "Ce véhicule ne peut pas être peint.",
     "لا يمكن طلاء هذه المركبة.", "এই যানবাহনটি রং করা যায় না।", "Этот транспорт нельзя покрасить."},
    {"Vermelho", "Red", "红", "लाल", "Rojo", "Rouge", "أحمر", "লাল", "Красный"},
    {"Verde", "Green", "绿", "हरा", "Verde", "Vert", "أخضر", "সবুজ", "Зелёный"},
    {"Azul", "Blue", "蓝", "नीला", "Azul", "Bleu", "أزرق", "নীল", "Синий"},
    {"Dianteira", "Front", "前部", "आगे", "Delantera", "Avant", "الأمامية", "সামনে", "Перед"},
    {"Traseira", "Rear", "后部", "पीछे", "Trasera", "Arrière", "الخلفية", "পেছনে", "Зад"},
    {"Tamanho dianteiro", "Front size", "前轮尺寸", "आगे का आकार", "Tamaño delantero", "Taille avant", "مقاس الأمامية",
     "সামনের মাপ", "Размер спереди"},
    {"Tamanho traseiro", "Rear size", "后轮尺寸", "पीछे का आकार", "Tamaño trasero", "Taille arrière", "مقاس الخلفية",
     "পেছনের মাপ", "Размер сзади"},
    {"Modelo", "Model", "款式", "मॉडल", "Modelo", "Modèle", "الطراز", "মডেল", "Модель"},
    {"Estilo", "Style", "风格", "स्टाइल", "Estilo", "Style", "النمط", "স্টাইল", "Стиль"},
    // ---- creative mode: maps menu ----
    {"Modo criativo", "Creative mode", "创造模式", "क्रिएटिव मोड", "Modo creativo", "Mode créatif", "الوضع الإبداعي",
     "ক্রিয়েটিভ মোড", "Творческий режим"},
    {"Meus mapas", "My maps", "我的地图", "मेरे नक्शे", "Mis mapas", "Mes cartes", "خرائطي", "আমার মানচিত্র", "Мои карты"},
    {"Importados", "Imported", "已导入", "आयातित", "Importados", "Importées", "المستوردة", "আমদানি করা", "Импорт"},
    {"Baixar", "Get maps", "下载", "डाउनलोड", "Descargar", "Télécharger", "تنزيل", "ডাউনলোড", "Скачать"},
    {"Enviar", "Send", "上传", "भेजें", "Enviar", "Envoyer", "إرسال", "পাঠান", "Отправить"},
    {"Nome do novo mapa", "New map's name", "新地图名称", "नए नक्शे का नाम", "Nombre del nuevo mapa",
     "Nom de la nouvelle carte", "اسم الخريطة الجديدة", "নতুন মানচিত্রের নাম", "Имя новой карты"},
    {"Criar", "Create", "创建", "बनाएँ", "Crear", "Créer", "إنشاء", "তৈরি করুন", "Создать"},
    {"Mapas importados", "Imported maps", "已导入的地图", "आयातित नक्शे", "Mapas importados", "Cartes importées",
     "الخرائط المستوردة", "আমদানি করা মানচিত্র", "Импортированные карты"},
    {"Mapas para baixar", "Maps to get", "可下载的地图", "डाउनलोड के लिए नक्शे", "Mapas para descargar",
     "Cartes à télécharger", "خرائط للتنزيل", "ডাউনলোডের মানচিত্র", "Карты для загрузки"},
    {"Escolha um mapa.", "Choose a map.", "请选择一张地图。", "एक नक्शा चुनें।", "Elige un mapa.", "Choisissez une carte.",
     "اختر خريطة.", "একটি মানচিত্র বেছে নিন।", "Выберите карту."},
    {"Enviar um mapa", "Send a map", "上传地图", "एक नक्शा भेजें", "Enviar un mapa", "Envoyer une carte", "إرسال خريطة",
     "একটি মানচিত্র পাঠান", "Отправить карту"},
    {"Seu nome (autor)", "Your name (author)", "你的名字（作者）", "आपका नाम (लेखक)", "Tu nombre (autor)",
     "Votre nom (auteur)", "اسمك (المؤلف)", "আপনার নাম (লেখক)", "Ваше имя (автор)"},
    {"Seu mapa está em análise. Obrigado!", "Your map is being reviewed. Thank you!", "你的地图正在审核中，谢谢！",
     "आपके नक्शे की समीक्षा हो रही है। धन्यवाद!", "Tu mapa está en revisión. ¡Gracias!",
     "Votre carte est en cours d'examen. Merci !", "خريطتك قيد المراجعة. شكرًا!", "আপনার মানচিত্র যাচাই হচ্ছে। ধন্যবাদ!",
     "Ваша карта на проверке. Спасибо!"},
    {"Envio do mapa", "Sending the map", "地图上传", "नक्शा भेजना", "Envío del mapa", "Envoi de la carte",
     "إرسال الخريطة", "মানচিত্র পাঠানো", "Отправка карты"},
    {"Excluir mapa?", "Delete the map?", "删除地图？", "नक्शा हटाएँ?", "¿Eliminar el mapa?", "Supprimer la carte ?",
     "حذف الخريطة؟", "মানচিত্র মুছবেন?", "Удалить карту?"},
    {"O mapa será apagado para sempre.", "The map will be deleted for good.", "地图将被永久删除。",
     "नक्शा हमेशा के लिए मिट जाएगा।", "El mapa se borrará para siempre.", "La carte sera effacée pour toujours.",
     "ستُحذف الخريطة نهائيًا.", "মানচিত্রটি চিরতরে মুছে যাবে।", "Карта будет удалена навсегда."},
    {"Excluir", "Delete", "删除", "हटाएँ", "Eliminar", "Supprimer", "حذف", "মুছুন", "Удалить"},
    {"Aviso", "Notice", "提示", "सूचना", "Aviso", "Avis", "تنبيه", "সতর্কতা", "Внимание"},
    {"Digite um nome para o mapa.", "Type a name for the map.", "请输入地图名称。", "नक्शे का नाम लिखें।",
     "Escribe un nombre para el mapa.", "Saisissez un nom pour la carte.", "اكتب اسمًا للخريطة.",
     "মানচিত্রের একটি নাম লিখুন।", "Введите имя карты."},
    {"Nome muito longo.", "Name too long.", "名称太长。", "नाम बहुत लंबा है।", "Nombre demasiado largo.", "Nom trop long.",
     "الاسم طويل جدًا.", "নাম খুব লম্বা।", "Слишком длинное имя."},
    {"O nome não pode conter \".txt\".", "The name cannot hold \".txt\".", "名称不能包含“.txt”。",
     "नाम में \".txt\" नहीं हो सकता।", "El nombre no puede contener \".txt\".", "Le nom ne peut pas contenir « .txt ».",
     "لا يمكن أن يحتوي الاسم على \".txt\".", "নামে \".txt\" থাকতে পারে না।", "Имя не может содержать «.txt»."},
    {"O nome não pode conter caracteres de controle.", "The name cannot hold control characters.",
     "名称不能包含控制字符。", "नाम में नियंत्रण अक्षर नहीं हो सकते।", "El nombre no puede contener caracteres de control.",
     "Le nom ne peut pas contenir de caractères de contrôle.", "لا يمكن أن يحتوي الاسم على محارف تحكم.",
     "নামে নিয়ন্ত্রণ অক্ষর থাকতে পারে না।", "Имя не может содержать управляющие символы."},
    {"O nome não pode conter \"/\" nem \"\\\".", "The name cannot hold \"/\" or \"\\\".", "名称不能包含“/”或“\\”。",
     "नाम में \"/\" या \"\\\" नहीं हो सकता।", "El nombre no puede contener \"/\" ni \"\\\".",
     "Le nom ne peut contenir ni « / » ni « \\ ».", "لا يمكن أن يحتوي الاسم على \"/\" أو \"\\\".",
     "নামে \"/\" বা \"\\\" থাকতে পারে না।", "Имя не может содержать «/» или «\\»."},
    {"Nome inválido.", "Invalid name.", "名称无效。", "अमान्य नाम।", "Nombre no válido.", "Nom non valide.",
     "اسم غير صالح.", "অবৈধ নাম।", "Недопустимое имя."},
    {"Já existe um mapa com esse nome.", "A map of that name exists already.", "已有同名地图。",
     "इस नाम का नक्शा पहले से है।", "Ya existe un mapa con ese nombre.", "Une carte de ce nom existe déjà.",
     "توجد خريطة بهذا الاسم بالفعل.", "এই নামের মানচিত্র আগে থেকেই আছে।", "Карта с таким именем уже есть."},
    {"Não foi possível criar o mapa.", "The map could not be made.", "无法创建地图。", "नक्शा नहीं बन सका।",
     "No se pudo crear el mapa.", "La carte n'a pas pu être créée.", "تعذّر إنشاء الخريطة.", "মানচিত্র তৈরি করা গেল না।",
     "Не удалось создать карту."},
    {"Não foi possível copiar o mapa.", "The map could not be copied.", "无法复制地图。", "नक्शे की प्रति नहीं बन सकी।",
     "No se pudo copiar el mapa.", "La carte n'a pas pu être copiée.", "تعذّر نسخ الخريطة.", "মানচিত্র কপি করা গেল না।",
     "Не удалось скопировать карту."},
    {"Não foi possível ler o mapa.", "The map could not be read.", "无法读取地图。", "नक्शा पढ़ा नहीं जा सका।",
     "No se pudo leer el mapa.", "La carte n'a pas pu être lue.", "تعذّرت قراءة الخريطة.", "মানচিত্র পড়া গেল না।",
     "Не удалось прочитать карту."},
    {"Nenhum servidor de mapas está configurado.", "No map server is set.", "未设置地图服务器。",
     "कोई नक्शा सर्वर सेट नहीं है।", "No hay ningún servidor de mapas configurado.", "Aucun serveur de cartes n'est défini.",
     "لم يُضبط أي خادم للخرائط.", "কোনো মানচিত্র সার্ভার ঠিক করা নেই।", "Сервер карт не задан."},
    {"Não foi possível enviar: sem conexão com o servidor.", "Could not send: no connection to the server.",
     "无法上传：无法连接服务器。", "भेजा नहीं जा सका: सर्वर से कनेक्शन नहीं।",
     "No se pudo enviar: sin conexión con el servidor.", "Envoi impossible : pas de connexion au serveur.",
     "تعذّر الإرسال: لا اتصال بالخادم.", "পাঠানো গেল না: সার্ভারের সঙ্গে সংযোগ নেই।",
     "Не удалось отправить: нет связи с сервером."},
    {"O servidor recusou o mapa.", "The server refused the map.", "服务器拒绝了该地图。",
     "सर्वर ने नक्शा अस्वीकार कर दिया।", "El servidor rechazó el mapa.", "Le serveur a refusé la carte.",
     "رفض الخادم الخريطة.", "সার্ভার মানচিত্রটি নেয়নি।", "Сервер отклонил карту."},
    // ---- creative mode: editor ----
    {"Catálogo", "Catalogue", "目录", "सूची", "Catálogo", "Catalogue", "الكتالوج", "ক্যাটালগ", "Каталог"},
    {"Lista", "List", "列表", "क्रम", "Lista", "Liste", "القائمة", "তালিকা", "Список"},
    {"Inspetor", "Inspector", "检查器", "निरीक्षक", "Inspector", "Inspecteur", "المفتش", "পরিদর্শক", "Инспектор"},
    {"Tocar", "Tap", "点选", "टैप", "Tocar", "Toucher", "النقر", "ট্যাপ", "Касание"},
    {"Mover", "Move", "移动", "खिसकाएँ", "Mover", "Déplacer", "تحريك", "সরান", "Сдвиг"},
    {"Escalar", "Scale", "缩放", "आकार", "Escalar", "Échelle", "تحجيم", "মাপ", "Масштаб"},
    {"Salvar", "Save", "保存", "सहेजें", "Guardar", "Enregistrer", "حفظ", "সংরক্ষণ", "Сохранить"},
    {"Editar", "Edit", "编辑", "संपादन", "Editar", "Modifier", "تعديل", "সম্পাদনা", "Правка"},
    {"Subir", "Up", "上升", "ऊपर", "Subir", "Monter", "صعود", "উপরে", "Вверх"},
    {"Descer", "Down", "下降", "नीचे", "Bajar", "Descendre", "نزول", "নিচে", "Вниз"},
    {"No mapa", "On the map", "地图上", "नक्शे पर", "En el mapa", "Sur la carte", "على الخريطة", "মানচিত্রে", "На карте"},
    {"Posição", "Position", "位置", "स्थिति", "Posición", "Position", "الموضع", "অবস্থান", "Положение"},
    {"Rotação", "Rotation", "旋转", "घुमाव", "Rotación", "Rotation", "الدوران", "ঘূর্ণন", "Поворот"},
    {"Escala", "Scale", "缩放", "आकार", "Escala", "Échelle", "الحجم", "মাপ", "Масштаб"},
    {"Selecione um objeto pela lista ou tocando nele.", "Pick an object from the list or tap it.",
     "从列表中选择物体，或点一下它。", "सूची से कोई वस्तु चुनें या उसे छुएँ।", "Elige un objeto de la lista o tócalo.",
     "Choisissez un objet dans la liste ou touchez-le.", "اختر عنصرًا من القائمة أو انقر عليه.",
     "তালিকা থেকে একটি বস্তু বাছুন বা ছুঁয়ে দিন।", "Выберите объект в списке или коснитесь его."},
    {"Objeto especial", "Special object", "特殊物体", "खास वस्तु", "Objeto especial", "Objet spécial", "عنصر خاص",
     "বিশেষ বস্তু", "Особый объект"},
    {"Assista a um anúncio para colocar este objeto no mapa.", "Watch an advertisement to put this object on the map.",
     "观看一段广告即可把这个物体放到地图上。", "इस वस्तु को नक्शे पर रखने के लिए एक विज्ञापन देखें।",
     "Mira un anuncio para poner este objeto en el mapa.", "Regardez une publicité pour placer cet objet sur la carte.",
     "شاهد إعلانًا لوضع هذا العنصر على الخريطة.", "এই বস্তুটি মানচিত্রে রাখতে একটি বিজ্ঞাপন দেখুন।",
     "Посмотрите рекламу, чтобы поставить этот объект на карту."},
    {"Caixa", "Box", "盒体", "बॉक्स", "Caja", "Boîte", "صندوق", "বাক্স", "Короб"},
    {"Malha", "Mesh", "网格", "मेश", "Malla", "Maillage", "شبكة", "মেশ", "Сетка"},
    {"Corpo", "Body", "刚体", "बॉडी", "Cuerpo", "Corps", "جسم", "বডি", "Тело"},
    {"Na mira", "At the aim", "准星处", "निशाने पर", "En la mira", "Au viseur", "عند التصويب", "নিশানায়", "В прицеле"},
    {"Assistir", "Watch", "观看", "देखें", "Ver", "Regarder", "شاهد", "দেখুন", "Смотреть"},
    {"Mapa salvo.", "Map saved.", "地图已保存。", "नक्शा सहेजा गया।", "Mapa guardado.", "Carte enregistrée.",
     "حُفظت الخريطة.", "মানচিত্র সংরক্ষিত।", "Карта сохранена."},
    {"Não foi possível salvar o mapa.", "The map could not be saved.", "无法保存地图。", "नक्शा सहेजा नहीं जा सका।",
     "No se pudo guardar el mapa.", "La carte n'a pas pu être enregistrée.", "تعذّر حفظ الخريطة.",
     "মানচিত্র সংরক্ষণ করা গেল না।", "Не удалось сохранить карту."},
    {"Nenhum mapa aberto: nada foi salvo.", "No map is open: nothing was saved.", "没有打开的地图：未保存任何内容。",
     "कोई नक्शा खुला नहीं: कुछ नहीं सहेजा गया।", "No hay ningún mapa abierto: no se guardó nada.",
     "Aucune carte ouverte : rien n'a été enregistré.", "لا خريطة مفتوحة: لم يُحفظ شيء.",
     "কোনো মানচিত্র খোলা নেই: কিছুই সংরক্ষিত হয়নি।", "Карта не открыта: ничего не сохранено."},
};

}  // namespace

// A view of the static array, not a copy: it stays valid for the whole run, and its length is
// taken from the array, so a new row needs no count changed. The rows come in the order written
// above, grouped by screen and not sorted, so a search that expects sorted keys can't be run on
// them directly.
std::span<const Row> table() { return kRows; }

}  // namespace content::lang
