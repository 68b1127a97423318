// Puts a new shop at a save's name every 0-1 ms for a while, by exchanging it with whatever stands there, as a
// second writer racing the game's saves would. It never destroys a file: each file it displaces is taken out of the
// folder into its own keep folder, and one that is byte for byte a shop it wrote itself is counted and then dropped.
// At the end it writes to TALLY how many it put in and which it never got back. Once the game has quit, the check
// looks for those in the save's folder under any name and in the keep folder, and lists those found nowhere: lost.
//
//   cc -O2 -o save-swapper save-swapper.c
//   save-swapper SAVE KEEP_FOLDER SECONDS TEMPLATE FIRST_TICKS TALLY
//   save-swapper --check SAVE KEEP_FOLDER TEMPLATE FIRST_TICKS TALLY
//
// TEMPLATE is a save with a "lastSavedUtcTicks" field; shop n gets FIRST_TICKS + n there, so every shop is distinct
// and newer than the last. KEEP_FOLDER must be on the same file system as SAVE.
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { Largest = 1 << 22 };

static const char Marker[] = "\"lastSavedUtcTicks\": ";
static char template_[Largest], shop[Largest], displaced[Largest];
static size_t headLength, tailStart, templateLength;
static long long firstTicks;

static size_t Shop(long n, char* out) {
    return (size_t)snprintf(out, Largest, "%.*s%lld%.*s", (int)headLength, template_, firstTicks + n,
                            (int)(templateLength - tailStart), template_ + tailStart);
}

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// The number of the swapper's own shop that these bytes are, exactly, or 0.
static long OwnShop(const char* bytes, ssize_t length, long put) {
    const char* at = length > 0 ? memmem(bytes, length, Marker, strlen(Marker)) : NULL;
    if (!at) return 0;
    const long n = (long)(atoll(at + strlen(Marker)) - firstTicks);
    if (n < 1 || n > put) return 0;
    const size_t expected = Shop(n, shop);
    return (size_t)length == expected && memcmp(shop, bytes, expected) == 0 ? n : 0;
}

static void MarkFoundIn(const char* folder, char* found, long put) {
    DIR* entries = opendir(folder);
    if (!entries) return;
    char path[4096];
    for (struct dirent* entry; (entry = readdir(entries));) {
        snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
        const int in = open(path, O_RDONLY | O_NONBLOCK);
        if (in < 0) continue;
        const ssize_t got = read(in, displaced, sizeof displaced);
        close(in);
        const long own = OwnShop(displaced, got, put);
        if (own) found[own] = 1;
    }
    closedir(entries);
}

static int Check(const char* save, const char* keep, const char* tallyPath) {
    FILE* tally = fopen(tallyPath, "r");
    if (!tally) return perror(tallyPath), 2;
    long put = 0, n = 0, lost = 0;
    if (fscanf(tally, "put %ld%*[^\n]", &put) != 1) return fprintf(stderr, "%s is no tally\n", tallyPath), 2;
    char* found = calloc((size_t)put + 1, 1);
    char* missing = calloc((size_t)put + 1, 1);
    while (fscanf(tally, " missing %ld", &n) == 1) missing[n] = 1;
    fclose(tally);
    char folder[4096];
    snprintf(folder, sizeof folder, "%s", save);
    MarkFoundIn(dirname(folder), found, put);
    MarkFoundIn(keep, found, put);
    for (n = 1; n <= put; ++n) {
        if (missing[n] && !found[n]) {
            printf("lost %ld\n", n);
            ++lost;
        }
    }
    printf("put %ld, lost %ld\n", put, lost);
    return lost ? 1 : 0;
}

static int ReadTemplate(const char* path) {
    FILE* input = fopen(path, "rb");
    if (!input) return perror(path), 0;
    templateLength = fread(template_, 1, sizeof template_ - 1, input);
    fclose(input);
    const char* marker = memmem(template_, templateLength, Marker, strlen(Marker));
    if (!marker) return fprintf(stderr, "%s has no %s\n", path, Marker), 0;
    headLength = (size_t)(marker - template_) + strlen(Marker);
    tailStart = headLength;
    while (template_[tailStart] >= '0' && template_[tailStart] <= '9') ++tailStart;
    return 1;
}

int main(int argc, char** argv) {
    if (argc == 7 && strcmp(argv[1], "--check") == 0) {
        firstTicks = atoll(argv[5]);
        return ReadTemplate(argv[4]) ? Check(argv[2], argv[3], argv[6]) : 2;
    }
    if (argc != 7) {
        fprintf(stderr,
                "usage: save-swapper SAVE KEEP_FOLDER SECONDS TEMPLATE FIRST_TICKS TALLY\n"
                "       save-swapper --check SAVE KEEP_FOLDER TEMPLATE FIRST_TICKS TALLY\n");
        return 2;
    }
    const char *save = argv[1], *keep = argv[2];
    const double seconds = atof(argv[3]);
    firstTicks = atoll(argv[5]);
    if (!ReadTemplate(argv[4])) return 2;

    char* returned = calloc(50000000, 1);
    long put = 0, exchanged = 0, placed = 0, ownBack = 0, keptOther = 0;
    char stage[4096], taken[4096];
    srand((unsigned)getpid());
    for (const double end = Now() + seconds; Now() < end; usleep((useconds_t)(rand() % 1001))) {
        const long n = put + 1;
        snprintf(stage, sizeof stage, "%s/new-%ld", keep, n);
        const size_t length = Shop(n, shop);
        const int out = open(stage, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (out < 0 || write(out, shop, length) != (ssize_t)length) return perror(stage), 1;
        close(out);
        if (renameat2(AT_FDCWD, stage, AT_FDCWD, save, RENAME_EXCHANGE) == 0) {
            ++put;
            ++exchanged;
            const int in = open(stage, O_RDONLY);
            const ssize_t got = in >= 0 ? read(in, displaced, sizeof displaced) : -1;
            if (in >= 0) close(in);
            const long own = OwnShop(displaced, got, put);
            if (own) {
                returned[own] = 1;
                ++ownBack;
                unlink(stage);
            } else {
                snprintf(taken, sizeof taken, "%s/taken-%ld", keep, n);
                rename(stage, taken);
                ++keptOther;
            }
        } else if (errno == ENOENT && renameat2(AT_FDCWD, stage, AT_FDCWD, save, RENAME_NOREPLACE) == 0) {
            ++put;
            ++placed;
        } else {
            unlink(stage);  // Not put in, so it is not counted.
        }
    }
    FILE* tally = fopen(argv[6], "w");
    if (!tally) return perror(argv[6]), 1;
    fprintf(tally, "put %ld exchanged %ld placed %ld own_back %ld kept_other %ld\n", put, exchanged, placed, ownBack,
            keptOther);
    for (long n = 1; n <= put; ++n)
        if (!returned[n]) fprintf(tally, "missing %ld\n", n);
    fclose(tally);
    return 0;
}
