/* The activator object of the database-encryption kit (the library "libCiFbEnc.so").
 *
 * A plain C interface so that the kit can be written in any language: the object is a
 * pointer to a table of nine operations, reached in this order. Every operation takes the
 * object itself first and returns 0 on success (any other value is the kit's error code),
 * except Destroy. The library makes objects through its exported factory
 * "createCiFBEncActivator".
 *
 * This header is shared by the program and by the kit's test double; it has no C++ in it. */
#ifndef VC_ICIFBENCACTIVATOR_H
#define VC_ICIFBENCACTIVATOR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Encryption state of the attached database, filled by GetState. */
typedef struct DBEncInf {
    uint32_t PageSize;
    uint32_t PagesCount;
    uint32_t ProcessedPage;
    uint8_t isEncrypted; /* 0: false */
    uint8_t inProcess;   /* 0: false */
} DBEncInf;

typedef struct ICiFbEncActivator ICiFbEncActivator;

typedef struct ICiFbEncActivatorVtbl {
    /* 0: hands over the key bytes. */
    int32_t (*SetKey)(ICiFbEncActivator *self, const void *pKey, uint32_t nKeyLen);
    /* 1: database name, user and password (zero-terminated 8-bit texts) for the kit's own
     * attachment. */
    int32_t (*SetDBAccess)(ICiFbEncActivator *self, const char *pDBAlias, const char *pDBLogin,
                           const char *pDBPass);
    /* 2: attaches the key for the database. */
    int32_t (*Activate)(ICiFbEncActivator *self);
    /* 3, 4: start encryption / decryption; the work goes on in the server. */
    int32_t (*Encrypt)(ICiFbEncActivator *self);
    int32_t (*Decrypt)(ICiFbEncActivator *self);
    /* 5: progress and state. */
    int32_t (*GetState)(ICiFbEncActivator *self, DBEncInf *inf);
    /* 6: the service's state text; *nBuf is the buffer size on entry, the text length on exit. */
    int32_t (*GetStateSVC)(ICiFbEncActivator *self, char *pBuf, uint32_t *nBuf);
    /* 7: the text of the last error, like GetStateSVC. */
    int32_t (*GetFBStat)(ICiFbEncActivator *self, char *pBuf, uint32_t *nBuf);
    /* 8: frees the object. */
    void (*Destroy)(ICiFbEncActivator *self);
} ICiFbEncActivatorVtbl;

struct ICiFbEncActivator {
    const ICiFbEncActivatorVtbl *vtbl;
};

/* The exported factory: stores a new object at *activator. Its result is not used. */
typedef int32_t (*TActivatorFunction)(ICiFbEncActivator **activator);

#define CI_FB_ENC_FACTORY_NAME "createCiFBEncActivator"

#ifdef __cplusplus
}
#endif

#endif /* VC_ICIFBENCACTIVATOR_H */
