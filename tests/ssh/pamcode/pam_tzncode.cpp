// A PAM module for the SSH tests. It asks one visible question, as a
// one-time-code prompt does, writes the answer into the file named by its
// first argument and lets the rest of the stack decide. The keyboard-
// interactive test runs a real sshd whose PAM stack starts with it.
#include <security/pam_ext.h>
#include <security/pam_modules.h>

#include <cstdio>
#include <cstdlib>

extern "C" {

PAM_EXTERN int pam_sm_authenticate(pam_handle_t* pamh, int flags, int argc, const char** argv)
{
    (void)flags;
    if (argc < 1)
        return PAM_AUTH_ERR;
    char* answer = nullptr;
    if (pam_prompt(pamh, PAM_PROMPT_ECHO_ON, &answer, "Código de un solo uso: ") != PAM_SUCCESS)
        return PAM_AUTH_ERR;
    if (FILE* out = std::fopen(argv[0], "w")) {
        std::fputs(answer ? answer : "", out);
        std::fclose(out);
    }
    std::free(answer);
    return PAM_SUCCESS;
}

PAM_EXTERN int pam_sm_setcred(pam_handle_t* pamh, int flags, int argc, const char** argv)
{
    (void)pamh;
    (void)flags;
    (void)argc;
    (void)argv;
    return PAM_SUCCESS;
}

} // extern "C"
